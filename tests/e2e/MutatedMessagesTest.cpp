/*
 * Sends a client at a local server recorded messages, most of them damaged, while random touches
 * go on, and then requires that the player can still leave through the controls on the screen. The
 * seed picks the starting place, and its random draws pick the messages, the damage, the touches
 * and the pauses. Each run takes a place, endures messages until enough damaged ones were
 * delivered, and then leaves its tables. A crash ends the run, and a table that cannot be left
 * throws. A separate test checks that the recordings themselves hold the message classes that
 * matter.
 */
#include "e2e/JsonMutator.h"
#include "e2e/Recording.h"
#include "e2e/SeededTest.h"
#include "platform/controls/Button.h"
#include "table/cards/PlayerCardComp.h"
#include "table/controller/QVRummyGameScreen.h"
#include "transport/ServerEvent.h"

#include <fmt/ranges.h>

namespace rummy::test {
namespace {

using devserver::Channel;
using platform::Point;
using transport::ServerEvent;

// Counts damaged messages that reached a connection, not rounds of the loop. It also divides the
// total to give the number of seeds.
constexpr int MESSAGES_PER_SEED = 500;
// Tried in this order, and the first caption that can be tapped wins. "Yes" is left out, so a
// question is declined and not accepted.
constexpr std::array DISMISSALS{"No", "Cancel", "Ok", "Close", "Stay Here"};

/// The recorded messages of each class that the client listens for. The local server never sends some
/// classes; those carry the data of other messages.
std::vector<Recording> samplesByClass() {
    // The channel is part of the key, so a name used on both channels makes two classes. The map
    // is sorted, so an index drawn from a seed means the same class whatever the order of the
    // recordings.
    std::map<std::pair<Channel, std::string>, Recording> byClass;
    for (const Message& message : std::views::join(recordedGames()))
        byClass[{message.channel, message.name}].push_back(message);
    // Looking a class up with [] creates an empty entry if nothing was recorded for it, and that
    // entry then gets the data of the last message of each game. This has to run after the
    // recorded messages are sorted in, or real classes would look empty too. Each recording must
    // hold at least one message.
    const auto complete = [&](Channel channel, const auto& classes) {
        for (const auto& event : classes)
            if (Recording& samples = byClass[{channel, std::string(event.name)}]; samples.empty())
                for (const Recording& game : recordedGames())
                    samples.push_back({channel, std::string(event.name), game.back().data});
    };
    complete(Channel::Lobby, ServerEvent::LOBBY_MESSAGES);
    complete(Channel::Table, ServerEvent::TABLE_MESSAGES);
    const auto samples = std::views::values(byClass);
    return {samples.begin(), samples.end()};
}

/// The client at the local server, which goes on working while damaged messages are slipped in between its
/// own.
class MutatedMessages : public SeededTest {
public:
    MutatedMessages() {
        // Here an exception line is what a bad message may cost.
        core::Log::observer = [](const std::string& line) {
            // Silent unless the setting is nonzero. The search comes before substr, which would
            // throw if "Exception" were not in the line.
            if (setting("RUMMY_E2E_EXCEPTIONS", 0) && line.find("Exception") != std::string::npos)
                fmt::print("{:.200}\n", line.substr(line.find("Exception")));
        };
        // A table closes only when this is granted, also that of a tournament which the server never had.
        network.answerCall("tournament.leave", {{"status", true}});
    }

    // The remainder of the seed by 6 picks the start: seed 8 gives 2 and so a best_of_2 table.
    // Remainder 5 alone starts without a table, and comeBack tests for the same number, so the two
    // must change together.
    void takePlace() {
        enterLobby({.skin = chance.among(std::array{"fenwa", "orbel", "kesto"})});
        switch (GetParam() % 6) {
        case 0:
            return startGame("101", 6);
        case 1:
            return startGame("strikes", chance.oneIn(2) ? 2 : 6);
        case 2:
            return startGame("best_of_2", 2);
        case 3:
            return watchTable("101", 6);
        case 4:
            return enterTournament();
        default:
            // The lobby, with the player free to wander.
            press(chance.oneIn(2) ? "TOURNAMENTS" : "listmenu");
        }
    }

    void enterTournament() {
        devserver::Tournament& round = local.lobby.tournament(devserver::PAID_TOURNAMENT);
        round.enrol(local.demo);
        round.skipAhead();
        round.skipAhead();
        waitForDeal();
    }

    /// Messages for a table are counted only while there is one to hear them.
    bool send(const Message& message) {
        if (local.connections(message.channel).empty())
            return false;
        // An error is rebuilt from its text and code alone, so damage to its other fields does not
        // reach the client.
        if (message.name == "error")
            local.sendError(message.channel, core::textAt(message.data, "message"),
                            core::textAt(message.data, "code"));
        else
            local.send(message.channel, message.name, message.data);
        clock.advance();
        return true;
    }

    // Takes the message by value, so the damage stays out of the recordings, which all seeds
    // share. One in ten goes out twice with the same damage, and each delivered copy counts: from
    // 499 the count can go to 501.
    void sendMutated(Message message) {
        message.data = mutated(std::move(message.data), chance);
        for (int times = chance.oneIn(10) ? 2 : 1; times > 0; --times)
            _mutatedCount += send(message);
    }

    /// A stretch of a game, which takes the client to states in which the damage matters. Some of its
    /// messages are whole, and some are missing or early.
    void sendStretchOf(const Recording& game) {
        std::size_t next = chance.below(game.size());
        // Half of the stretches go back to the nearest "table_config" before them, or to the start
        // of the game if there is none, so that the client is set up for what follows.
        if (chance.oneIn(2))
            while (next > 0 && game[next].name != "table_config")
                --next;
        for (std::size_t left = chance.below(30); left > 0 && next < game.size(); --left, ++next) {
            // The bool adds 0 or 1. At index 7, one time in ten message 8 is sent instead; 7 is
            // then lost, and the next round normally sends 8 again. The minimum keeps the last
            // index valid.
            const Message& message = game[std::min(next + chance.oneIn(10), game.size() - 1)];
            if (chance.oneIn(2))
                sendMutated(message);
            else
                send(message);
        }
    }

    void sendSomething() {
        // Built at the first call and then shared by all seeds of the process.
        static const std::vector<Recording> SAMPLES = samplesByClass();
        if (chance.oneIn(8))
            return sendStretchOf(recordedGames()[chance.below(recordedGames().size())]);
        // The class is drawn before the message, so a class recorded once comes up as often as one
        // recorded hundreds of times.
        sendMutated(chance.among(SAMPLES[chance.below(SAMPLES.size())]));
    }

    Point somePoint() {
        const platform::Rect screen = phone.stage().localBounds();
        return {screen.width * chance.share(), screen.height * chance.share()};
    }

    // Falls back to a random point if no such view exists, so callers can touch without checking
    // first.
    template <class View>
    Point pointOnSome() {
        const auto views = phone.all<View>();
        return views.empty() ? somePoint() : Phone::centerOf(*chance.among(views));
    }

    void touchSomething() {
        // Of ten equal chances, 0 to 2 answer a dialog, 3 to 6 tap a button, 7 taps a card, and 8
        // and 9 drag one.
        const std::size_t whim = chance.below(10);
        if (whim < 3) {
            tryTap(chance.among(std::array{"Ok", "Yes", "No", "Cancel"}));
        } else if (whim < 7) {
            phone.tap(pointOnSome<platform::Button>());
        } else if (whim < 8) {
            phone.tap(pointOnSome<table::PlayerCardComp>());
        } else {
            // The message arrives while the card is held, when it may change or remove what is
            // being dragged. The release follows in every case, so the next touch does not start
            // with a finger down.
            phone.press(pointOnSome<table::PlayerCardComp>());
            phone.moveTo(somePoint());
            clock.advance(120ms);
            sendSomething();
            phone.moveTo(somePoint());
            phone.release();
        }
    }

    /// Touches and messages may have closed the table, or ended the session.
    void comeBack() {
        // The session comes first, because the "watch" below goes through the lobby connection,
        // and send does nothing without one. That message is whole and names a real table, so the
        // client has a fair chance to get back to one.
        if (!appModel.isValidSession)
            logIn(PLAYER, "rummy123");
        if (GetParam() % 6 != 5 && local.connections(Channel::Table).empty())
            send({Channel::Lobby,
                  "watch",
                  {{"server_id", 1}, {"table_id", someTableId()}, {"key", someKey()}}});
        clock.advance(10ms);
    }

    void endureMessages() {
        while (_mutatedCount < MESSAGES_PER_SEED) {
            // The count rises only on delivery, so without this limit a client that stays
            // disconnected would keep the loop going for ever. The hours are those of the test's
            // clock.
            ASSERT_LT(clock.elapsed(), 5h) << "the client no longer connects";
            sendSomething();
            if (chance.oneIn(4))
                touchSomething();
            // Mostly up to 0.3 s, but one wait in twenty may last up to 10 s, long enough for
            // slower things to run out between messages.
            if (chance.oneIn(4))
                clock.advance(chance.upTo(chance.oneIn(20) ? 10s : 0.3s));
            if (chance.oneIn(40))
                phone.letWindowDraw();
            if (chance.oneIn(20))
                comeBack();
            // Each "join" opens a table, asked for or not.
            if (openTables() > 2)
                leaveTablesBeyond(1);
        }
        RecordProperty("messages", _mutatedCount);
    }

    void putDialogsAway() {
        const auto tap = [this](const char* caption) { return tryTap(caption); };
        // any_of stops at the first caption that was tapped, so each round puts away one dialog,
        // and the pause lets a following one appear. The loop ends early once nothing can be
        // tapped.
        for (int dialog = 0; dialog < 5 && std::ranges::any_of(DISMISSALS, tap); ++dialog)
            clock.advance(10ms);
    }

    /// With nothing but what the screen offers. A table that believes in a seat which the server never gave
    /// waits in vain for leave to go, and has to be refreshed first.
    bool leaveTableInSight() {
        const std::ptrdiff_t before = openTables();
        // The first attempt is a plain one, every second one refreshes before leaving, and from
        // the third on each failure also taps beside a menu and waits 5 s. That makes up to 50 s
        // of waiting before giving up.
        for (int attempt = 0; attempt < 12; ++attempt) {
            putDialogsAway();
            if (attempt % 2 == 1 && tryTap("refresh")) {
                clock.advance(10ms);
                putDialogsAway();
            }
            if (tryTap("leavetable"))
                for (int question = 0; question < 2 && tryTap("Yes"); ++question)
                    clock.advance(10ms);
            // Being away from the table counts as success even if the number of open tables has
            // not fallen.
            if (openTables() < before || !isAtTable())
                return true;
            // A menu closes at a touch beside it, and a wait offers Cancel after a while.
            if (attempt > 1) {
                phone.tap(somePoint());
                clock.advance(5s);
            }
        }
        return false;
    }

    void leaveTablesBeyond(std::ptrdiff_t kept) {
        // Closes one table per round. The precision in the message applies to each joined text, so
        // every text on the screen is cut to 60 characters, not the whole list.
        while (openTables() > kept && isAtTable())
            if (!leaveTableInSight())
                throw std::runtime_error(fmt::format("stuck at {:.60}", fmt::join(phone.texts(), " | ")));
    }

private:
    // Looks only at the direct children of the router; a null child fails the cast and is not
    // counted.
    std::ptrdiff_t openTables() {
        return std::ranges::count_if(router().children(), [](const auto& view) {
            return dynamic_cast<table::QVRummyGameScreen*>(view.get()) != nullptr;
        });
    }

    // Needs at least one table at the server, as someKey needs at least one game in the lobby.
    int someTableId() { return local.tables.all().front().id(); }
    std::string someKey() { return local.lobby.games().front().key; }

    int _mutatedCount = 0;
};

TEST_P(MutatedMessages, NeitherCrashTheClientNorKeepThePlayerAtTheTable) {
    takePlace();
    // A failed ASSERT inside endureMessages ends only that method; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(endureMessages());
    phone.letWindowDraw();
    // Read before the tables are left, since leaving changes the answer.
    RecordProperty("endedAtTable", isAtTable());
    leaveTablesBeyond(0);
}

// The default gives 3000 / 500 = 6 seeds. The division drops the remainder, so 3400 also gives 6,
// and a setting below 500 gives 0.
INSTANTIATE_TEST_SUITE_P(Seeded, MutatedMessages,
                         SeededTest::seeds(SeededTest::setting("RUMMY_E2E_MESSAGES", 3000) /
                                           MESSAGES_PER_SEED),
                         testing::PrintToStringParamName());

// Looks at the raw recordings, because samplesByClass fills gaps with foreign data and would hide
// a class that is no longer recorded. Names count whatever their channel, and further classes are
// allowed.
TEST(RecordedGames, HoldEveryClassThatTheClientActsOn) {
    std::set<std::string> classes;
    for (const Message& message : std::views::join(recordedGames()))
        classes.insert(message.name);
    EXPECT_THAT(classes, testing::IsSupersetOf({"active_tables",
                                                "amount_info",
                                                "auto_play",
                                                "cut",
                                                "dealer",
                                                "delta_summary",
                                                "discard",
                                                "discarded_cards",
                                                "drop",
                                                "error",
                                                "favorites",
                                                "game_id",
                                                "hand",
                                                "join",
                                                "joker",
                                                "meld",
                                                "open_card",
                                                "partial_summary",
                                                "pick",
                                                "pot",
                                                "refill",
                                                "rejoin",
                                                "reshuffle",
                                                "round_id",
                                                "score",
                                                "search_and_join",
                                                "seats",
                                                "short_summary",
                                                "show",
                                                "split",
                                                "stand",
                                                "state",
                                                "state_extended",
                                                "table_config",
                                                "toss",
                                                "tournament_allocation",
                                                "tournament_level_id",
                                                "tournament_player_state",
                                                "tournament_ranks",
                                                "tournament_state",
                                                "tournaments_delta",
                                                "tournaments_full",
                                                "turn",
                                                "version",
                                                "watch",
                                                "winners"}));
}

} // namespace
} // namespace rummy::test
