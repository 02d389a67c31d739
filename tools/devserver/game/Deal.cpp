/*
 * Sets up one deal and routes the messages that people send during it. Control runs from begin()
 * through an optional toss, the cut and dealCards() to the first beginTurn(); after that handle()
 * leads into the turn and declare methods. A step that has to wait leaves a callback with the
 * room, which keeps a single one, so a later enter() or next() cancels the earlier. The order of
 * _players is the turn order, with the dealer last, and a player who is out stays in it, marked by
 * a result.
 */
#include "devserver/game/Deal.h"

#include <algorithm>
#include <numeric>

namespace rummy::devserver {

Deal::Deal(House& house, Room& room, Players players, int number, Listener listener)
    : _house(house), _room(room), _players(std::move(players)), _number(number),
      _listener(std::move(listener)), _piles(room.stakes.hasJokers(), house.random) {
    for (Player* player : _players) {
        player->state = RummyEnums::PLAYERSTATE_PLAYING;
        player->hand = {};
        player->discards.clear();
        player->hasHadTurn = false;
        player->wasWaitedFor = false;
        player->result.reset();
    }
    takeStackedDeal();
}

// Uses up the first stacked deal in the queue, but only when a person sits at the table; a deal
// among computers alone leaves the queue as it is.
void Deal::takeStackedDeal() {
    const auto person = std::ranges::find_if(_players, &Player::isPerson);
    if (_house.stackedDeals.empty() || person == _players.end())
        return;
    _stacked = std::move(_house.stackedDeals.front());
    _house.stackedDeals.pop_front();

    // Stacked hands list the person's first, so the players are turned to match: A, P, B with P
    // the person becomes P, B, A. If the person is not to start, both lists turn once more, to B,
    // A, P, which keeps each hand with its owner.
    std::ranges::rotate(_players, person);
    _stacked.hands.resize(_players.size());
    if (!_stacked.personStarts) {
        std::ranges::rotate(_players, _players.begin() + 1);
        std::ranges::rotate(_stacked.hands, _stacked.hands.begin() + 1);
    }
}

// The client reads a deal's number as 0 while the table waits or counts down, so a state always goes first.
void Deal::begin(bool withToss) {
    if (withToss)
        return toss();
    offerCut();
    _room.broadcast("game_id", {{"game_id", _number}});
}

/// The order is settled already, so the toss only has to show it: the higher the card, the earlier the turn.
void Deal::toss() {
    // Filled from the back, the list runs down from KING to 2, and sample keeps that order, so the
    // ranks are distinct and fall from player to player, say 12, 7 and 3. There must be no more
    // players than ranks.
    std::vector<int> allRanks(rules::KING - 1);
    std::iota(allRanks.rbegin(), allRanks.rend(), 2);
    std::vector<int> ranks;
    std::ranges::sample(allRanks, std::back_inserter(ranks), std::ssize(_players), _house.random);
    for (std::size_t index = 0; index < _players.size(); ++index)
        _tossCards[_players[index]->alias()] =
            CardId(static_cast<rules::Suit>(_house.random() % 4), ranks[index]);

    _room.enter(RummyEnums::STATE_TOSS, Pace::TOSS, [this] { offerCut(); });
    _room.broadcast("game_id", {{"game_id", _number}});
    _room.broadcast("toss", {{"toss", _tossCards}});
}

void Deal::offerCut() {
    const auto cutAnywhere = [this] {
        finishCut(static_cast<int>(_house.random() % _piles.closed().size()));
    };
    _room.broadcast("dealer", dealerJson());
    _room.enter(RummyEnums::STATE_DECKCUT, Pace::CUT, cutAnywhere);
    _room.announceSeats();
    // A computer does not use up the time: next() takes the place of the step that enter() has
    // just set, while the time shown for the state stays as it was.
    if (!cutter().isPerson())
        _room.next(Pace::THINK, cutAnywhere);
}

void Deal::cut(Player& player, int index) {
    if (_room.state() != RummyEnums::STATE_DECKCUT || &player != &cutter())
        throw Refusal("It is not for you to cut the deck now", "CantCutNow");
    if (index < 0 || index >= std::ssize(_piles.closed()))
        throw Refusal("The deck has no such card", "InvalidCard");
    // The tap may have crossed the cut that the server made when time ran out.
    if (_cutIndex)
        _room.tell(player.account, "cut", {{"card_index", *_cutIndex}});
    else
        finishCut(index);
}

void Deal::finishCut(int index) {
    // Once the index is set, a late tap in cut() gets an answer and not a second cut, since the
    // state remains STATE_DECKCUT until dealCards().
    _cutIndex = index;
    _piles.cut(static_cast<std::size_t>(index));
    _room.broadcast("cut", {{"card_index", index}});
    _room.next(Pace::AFTER_CUT, [this] { dealCards(); });
}

void Deal::dealCards() {
    CardGroups hands = _piles.deal(_players.size(), _stacked);
    // Entered without a step, so nothing is pending while the cards go out; beginTurn() enters the
    // state again with the time limit of the turn.
    _room.enter(RummyEnums::STATE_PLAY);
    _room.broadcast("joker", jokerJson());
    _room.broadcast("open_card", {{"open_card", _piles.openCard()}});
    for (std::size_t index = 0; index < _players.size(); ++index) {
        Player& player = *_players[index];
        player.hand = Hand(std::move(hands[index]));
        if (!player.hasLeft)
            _room.tell(player.account, "hand", player.hand.toJson());
    }
    // Somebody may have forfeited during the toss or the cut, so the first turn goes to the first
    // player without a result and not simply to the front of _players.
    _current = remaining().front();
    beginTurn();
}

bool Deal::handle(Player& player, const std::string& messageClass, const Json& data) {
    const Json& groups = core::member(data, "meld_groups");
    if (messageClass == "cut")
        cut(player, core::flagAt(data, "skip") ? 0 : core::intAt(data, "card_index"));
    else if (messageClass == "hand")
        _room.tell(player.account, "hand", player.hand.toJson());
    else if (messageClass == "meld_groups") {
        // An arrangement that has crossed a pick or a discard is simply out of date.
        if (!player.result)
            player.hand.rearrange(toCardGroups(groups));
    } else if (messageClass == "meld")
        declare(player, toCardGroups(groups));
    else if (messageClass == "pick" || messageClass == "discard" || messageClass == "show") {
        // The turn is checked before the count is reset, so a message out of turn does not end the
        // automatic play.
        requireTurn(player);
        setAutoPlays(player, 0);
        if (messageClass == "pick")
            pick(player, core::textAt(data, "pile"));
        else if (messageClass == "discard")
            discard(player, core::textAt(data, "card"));
        else
            show(player, core::textAt(data, "card"));
    } else if (messageClass == "drop") {
        requireTurn(player);
        if (!_room.stakes.allowsDrop())
            throw Refusal("There is no dropping in this game", "CantDropNow");
        setAutoPlays(player, 0);
        drop(player);
    } else
        return false;
    return true;
}

void Deal::forfeit(Player& player) {
    if (player.result)
        return;
    // Leaving in the middle of one's own show counts as a wrong show, which also moves the
    // face-down card to the open pile.
    if (_room.state() == RummyEnums::STATE_SHOW && &player == _current)
        return rejectShow();
    putOut(player, FULL_POINTS);
}

void Deal::describe(Peer& peer, const Player* own) const {
    const std::string_view state = _room.state();
    if (state == RummyEnums::STATE_TOSS)
        return peer.send("toss", {{"toss", _tossCards}});
    peer.send("dealer", dealerJson());
    if (!_current)
        return;

    const bool isDealtIn = own && includes(*own);
    peer.send("joker", jokerJson());
    peer.send("open_card", {{"open_card", _piles.openCard()}});
    if (isDealtIn)
        peer.send("hand", own->hand.toJson());
    peer.send("discarded_cards", discardsJson());
    peer.send("turn", turnJson());

    // The client offers Declare on its own show, and on the winner's meld.
    const bool hasDeclared = isDealtIn && own->result && own->state == RummyEnums::PLAYERSTATE_PLAYING;
    if (state == RummyEnums::STATE_SHOW || (state == RummyEnums::STATE_MELD && !hasDeclared))
        peer.send("show", {{"player_id", _current->alias()}});
    // In this state _current is still the winner, because the turn no longer passes.
    if (state == RummyEnums::STATE_MELD)
        peer.send("meld", meldJson(hasDeclared ? *own : *_current));
}

bool Deal::includes(const Player& player) const {
    return std::ranges::find(_players, &player) != _players.end();
}

Json Deal::dealerJson() const {
    return {{"seat_id", dealer().seat}, {"cut_player_id", cutter().alias()}};
}

Json Deal::jokerJson() const {
    return {{"open_joker", _piles.cutJoker().isEmpty() ? Json() : Json(_piles.cutJoker())},
            {"jokers", _piles.jokers()}};
}

Json Deal::turnJson() const {
    return {{"player_id", _current->alias()}, {"has_picked_card", _hasPicked}, {"first_pick", _isFirstPick}};
}

Json Deal::discardsJson() const {
    Json byPlayer = Json::object();
    for (const Player* player : _players) {
        Json& list = byPlayer[player->alias()] = Json::array();
        for (const auto& [card, wasPicked] : player->discards)
            list.push_back(Json::array({card, wasPicked ? "p" : "d"}));
    }
    return {{"discarded_cards", byPlayer}};
}

// A copy in turn order, so a caller may give out results while looping over it.
Players Deal::remaining() const {
    Players players = _players;
    std::erase_if(players, [](const Player* player) { return player->result.has_value(); });
    return players;
}

void Deal::end() {
    _isOver = true;
    _listener.onEnd();
}

} // namespace rummy::devserver
