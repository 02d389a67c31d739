/*
 * Plays scripted games against a server in the same process and keeps what one player is sent.
 * Every script runs in a fresh studio with its own clock and server, so nothing carries over from
 * one game to the next. It enters a table, moves the clock on in steps or in one stretch, and
 * sends requests as a client would, while the lobby and table connections write into one shared
 * recording. The finished games are made once and then handed out by reference.
 */
#include "e2e/Recording.h"

#include "devserver/Server.h"
#include "platform/Clock.h"
#include "support/qt/Toolkit.h"

namespace rummy::test {
namespace {

using namespace devserver;

/// A connection that writes down what it is sent.
struct Tap final : Peer {
    // Keeps a reference, so the recording must outlive the tap. Two taps on one recording preserve
    // the order of messages across both channels.
    Tap(Channel kind, Recording& into) : channel(kind), recording(into) {}

    void send(std::string_view messageClass, const Json& data) override {
        recording.push_back({channel, std::string(messageClass), data});
    }

    Channel channel;
    Recording& recording;
};

/// A server and a clock of its own, and a player without a screen.
class Studio {
public:
    // The lobby connection is added before it opens a session and reports ready. The seat gets its
    // account directly, and must have it before it connects to a table.
    Studio() {
        _server.lobby.add(_lobby);
        _server.lobby.handle(_lobby, "session_id",
                             {{"session_id", _server.house.accounts.openSession(_server.demo)}});
        _server.lobby.handle(_lobby, "client_ready", {});
        _seat.account = &_server.demo;
    }

    Recording play(std::string_view type, int seats) {
        const Stakes& stakes = enter("join", type, seats);
        ask("sit", {{"seat_id", 0}, {"buyin_amount", stakes.amount(stakes.minimumBuyIn())}});
        _clock.advance(Pace::TURN / 2);
        // Coming back in the middle of a turn records what the server sends to a returning player.
        reconnect();
        ask("refill", {{"amount", stakes.amount(stakes.minimumBuyIn())}});
        ask("refund_amount");
        _server.lobby.handle(
            _lobby, "search_and_join",
            {{"_key", stakes.key}, {"source_table_details", {{"source_table_id", _table->id()}}}});
        // A points game is followed to its score, the other types to their winner.
        playUntil(stakes.isPoints() ? RummyEnums::STATE_SCORE : RummyEnums::STATE_WINNER);
        _clock.advance(Pace::SCORE_WITH_OFFER);
        ask("leave", {{"force", true}});
        return _recording;
    }

    /// The computer players drop out at once, and their totals rise slowly enough for both offers.
    Recording playForOffers() {
        _server.house.computersPerTable = 3;
        enter("join", "101", 6);
        ask("sit", {{"seat_id", 0}});
        playUntil(RummyEnums::STATE_STARTING);
        // Set while the game is still starting: seats 0 and 1, the first of them the demo
        // player's, begin at 100 and the others at 0, so the first two stand just below 101. The
        // offers are taken up in step.
        for (Player* seated : _table->room().players())
            seated->initialPoints = seated->seat < 2 ? 100 : 0;
        _server.house.computerStyle = ComputerStyle::Timid;
        _server.house.stackedDeals.push_back({.personStarts = true});
        playUntil(RummyEnums::STATE_WINNER);
        return _recording;
    }

    /// Nobody ever wins, so the closed pile runs out.
    Recording watchEndlessDeal() {
        _server.house.computerStyle = ComputerStyle::Passive;
        enter("watch", "101", 6);
        // The demo account never sits down, so step finds no player and only moves the clock.
        playUntil(RummyEnums::STATE_RESHUFFLE);
        return _recording;
    }

    /// The player is away, and the server waits and then plays for them.
    Recording stayAway() {
        enter("join", "best_of_2", 2);
        ask("sit", {{"seat_id", 0}});
        // Somebody else's connection hears what the player misses.
        _seat.account = &_server.house.accounts.add("asha", "open-sesame");
        // One long advance instead of playUntil, because step would take the player's turns.
        _clock.advance(10min);
        return _recording;
    }

    Recording playTournament() {
        Tournament& round = _server.lobby.tournament(PAID_TOURNAMENT);
        round.enrol(_server.demo);
        while (round.state() != "winners") {
            // Follows the player from table to table, also to none at all between two of them. The
            // enrolment above must come first, since the result of find is used unchecked.
            if (Table* allocated = round.find(_server.demo)->table; allocated != _table)
                moveTo(allocated);
            if (round.find(_server.demo)->state == "need_rejoin")
                round.rejoin(_server.demo);
            step();
        }
        return _recording;
    }

private:
    // The type and number of seats must match a game of the lobby. The table id is read from the
    // last recorded message, so nothing may be sent between the request and that read.
    const Stakes& enter(const std::string& request, std::string_view type, int seats) {
        const auto& games = _server.lobby.games();
        const Stakes& stakes = *std::ranges::find_if(
            games, [&](const Stakes& game) { return game.type == type && game.seats == seats; });
        _server.lobby.handle(_lobby, request, {{"table_config", stakes.key}});
        moveTo(_server.tables.withId(core::intAt(_recording.back().data, "table_id")));
        return stakes;
    }

    // Given the current table, it disconnects and connects again, which is what reconnect relies
    // on. Null leaves the seat without a table.
    void moveTo(Table* table) {
        if (_table)
            _table->disconnect(_seat);
        _table = table;
        if (_table)
            _table->connect(_seat);
    }

    void reconnect() {
        _server.lobby.handle(_lobby, "active_tables", {});
        moveTo(_table);
    }

    // Needs a table. The state is looked at once per second of the studio's clock, so one that
    // comes and goes within a second can be missed.
    void playUntil(std::string_view state) {
        while (_table->room().state() != state)
            step();
    }

    void step() {
        if (_clock.elapsed() > 3h)
            throw std::runtime_error("the recorded game does not end");
        // Kept to notice the change to the score, so that "rejoin" and "split" are asked once per
        // score and not every second.
        const std::string_view before = _table ? _table->room().state() : "";
        _clock.advance(1s);
        const Deal* deal = _table ? _table->deal() : nullptr;
        // player() uses the table, and is reached only when there is a deal and therefore a table.
        if (!deal || !player())
            return;
        if (_table->room().state() == RummyEnums::STATE_PLAY && deal->current() == player())
            takeTurn(*deal);
        if (_table->room().state() == RummyEnums::STATE_SCORE && before != RummyEnums::STATE_SCORE) {
            ask("rejoin");
            ask("split");
        }
    }

    void takeTurn(const Deal& deal) {
        // The pick comes first, because the advice has to cover the hand with the new card in it.
        ask("pick", {{"pile", "closed"}});
        const Advice advice = adviseDiscard(player()->hand.cards(), deal.piles().jokers());
        // The first show is a wrong one.
        const bool shows = advice.canShow || !std::exchange(_hasShown, true);
        // On the first turn whose hand cannot be shown, exchange returns false and the player
        // shows all the same; later such turns discard. A hand that can be shown does not touch
        // the flag.
        ask(shows ? "show" : "discard", {{"card", advice.discard}});
        ask(shows ? "meld" : "meld_groups", {{"meld_groups", advice.groups}});
    }

    // A refusal is written into the recording as an "error" and the script goes on, so scripts may
    // ask for things that a game does not allow. Other exceptions end the recording.
    void ask(const std::string& request, const Json& data = {}) {
        try {
            _table->handle(_seat, request, data);
        } catch (const Refusal& refusal) {
            _seat.send("error", {{"message", refusal.what()}, {"code", refusal.code}});
        }
    }

    Player* player() { return _table->room().find(_server.demo); }

    // The order of the members matters: the recording exists before the taps refer to it, and
    // clock and taps are destroyed after the server that was given the taps.
    platform::ManualClock _clock;
    Recording _recording;
    Tap _lobby{Channel::Lobby, _recording};
    Tap _seat{Channel::Table, _recording};
    Server _server{{.package = packageDirectory()}};
    Table* _table = nullptr;
    bool _hasShown = false;
};

std::vector<Recording> record() {
    std::vector<Recording> games;
    // The first entry has to be spelled out as a pair, since the type of the list is deduced from
    // it.
    for (const auto& [type, seats] : {std::pair("101", 6), {"best_of_2", 2}, {"strikes", 6}, {"strikes", 2}})
        games.push_back(Studio().play(type, seats));
    for (const auto script :
         {&Studio::playForOffers, &Studio::watchEndlessDeal, &Studio::stayAway, &Studio::playTournament})
        games.push_back((Studio().*script)());
    return games;
}

} // namespace

const std::vector<Recording>& recordedGames() {
    // The first caller pays for playing all games. The reference stays valid until the program
    // ends.
    static const std::vector<Recording> GAMES = record();
    return GAMES;
}

} // namespace rummy::test
