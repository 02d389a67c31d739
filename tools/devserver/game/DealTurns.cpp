/*
 * Runs the turns: beginTurn() starts the clock, a pick and then a discard follow, and passTurn()
 * moves on to the next player without a result. People come in through handle(), computers through
 * timed steps and the absent through onTurnTimeout(), and they share the same pick() and
 * discard(). A drop or a departure goes through putOut() to playOnWithout(), which decides whether
 * the deal ends, the turn passes or the current turn simply goes on.
 */
#include "devserver/game/Deal.h"

#include <algorithm>

namespace rummy::devserver {

void Deal::passTurn() {
    auto index = static_cast<std::size_t>(std::ranges::find(_players, _current) - _players.begin());
    // Wraps round the table past those who are out: of four players, with the last on turn and the
    // first out, the second is next. The loop needs at least one player without a result.
    do
        index = (index + 1) % _players.size();
    while (_players[index]->result);
    _current = _players[index];
    _hasPicked = false;

    if (!_piles.closed().empty())
        return beginTurn();
    _piles.reshuffle();
    _room.enter(RummyEnums::STATE_RESHUFFLE, Pace::RESHUFFLE, [this] { beginTurn(); });
    _room.broadcast("reshuffle", Json::object());
}

void Deal::beginTurn() {
    _room.enter(RummyEnums::STATE_PLAY, Pace::TURN, [this] { onTurnTimeout(); });
    _room.broadcast("turn", turnJson());
    if (!_current->isPerson())
        _room.next(_isFirstPick ? Pace::FIRST_THINK : Pace::THINK, [this] { playComputerTurn(); });
}

void Deal::requireTurn(const Player& player) const {
    if (_room.state() != RummyEnums::STATE_PLAY || &player != _current)
        throw Refusal("It is not your turn", "WrongTurn");
}

void Deal::requirePickedCard() const {
    if (!_hasPicked)
        throw Refusal("Please pick a card first", "CardNotPicked");
}

void Deal::pick(Player& player, const std::string& pile) {
    const bool isOpen = pile == "open";
    if (_hasPicked)
        throw Refusal("You have picked a card already", "WrongTurn");
    if (isOpen ? _piles.open().empty() : pile != "closed")
        throw Refusal("There is no card to pick there", "InvalidPile");
    // Only the first pick of the deal may take a joker from the open pile; a drop before it leaves
    // that right to the next player.
    if (isOpen && !_isFirstPick && isJoker(_piles.openCard(), _piles.jokers()))
        throw Refusal("Not allowed to pick joker from open pile", "joker_picked");

    _pickedCard = isOpen ? _piles.drawOpen() : _piles.drawClosed();
    // The card drawn is the last one in that player's discards, which describe() then reports as
    // picked. The card now uncovered has no known thrower, so the pointer is cleared.
    if (isOpen && _lastDiscarder)
        std::exchange(_lastDiscarder, nullptr)->discards.back().wasPicked = true;
    player.hand.add(_pickedCard);
    player.hasHadTurn = true;
    _hasPicked = true;
    _isFirstPick = false;

    // Each connection gets its own message, as a card from the closed pile is shown just to the
    // connections of the player who drew it.
    for (Peer* peer : _room.peers()) {
        Json data{{"player_id", player.alias()}, {"pile", pile}, {"open_card", _piles.openCard()}};
        if (isOpen || peer->account == &player.account)
            data["card"] = _pickedCard;
        peer->send("pick", data);
    }
}

void Deal::discard(Player& player, const CardId& card) {
    requirePickedCard();
    player.hand.remove(card);
    player.discards.push_back({card});
    _piles.discard(card);
    _lastDiscarder = &player;
    _room.broadcast("discard", {{"player_id", player.alias()}, {"card", card}});
    passTurn();
}

void Deal::drop(Player& player) {
    putOut(player, player.hasHadTurn ? _room.stakes.middleDropPoints() : _room.stakes.firstDropPoints());
}

void Deal::putOut(Player& player, int points) {
    player.state = RummyEnums::PLAYERSTATE_DROPPED;
    player.result = {"dropped", points};
    _room.broadcast("drop",
                    {{"player_id", player.alias()}, {"account_id", player.account.id}, {"points", points}});
    _listener.onDrop(player);
    playOnWithout(player);
}

void Deal::playOnWithout(const Player& player) {
    const Players others = remaining();
    // Once a show has been accepted, even the last player may still declare, so the deal ends only
    // when no one is left; before that it ends with a single survivor, who scores 0.
    if (_room.state() == RummyEnums::STATE_MELD) {
        if (others.empty())
            end();
    } else if (others.size() == 1) {
        others.front()->result = {"undying"};
        end();
    } else {
        _room.announceSeats();
        if (&player == _current)
            passTurn();
    }
}

void Deal::playComputerTurn() {
    const ComputerStyle style = _house.computerStyle;
    if (style == ComputerStyle::Timid && _room.stakes.allowsDrop())
        return drop(*_current);
    const bool wantsOpen =
        style == ComputerStyle::Sound && !_piles.open().empty() &&
        wantsOpenCard(_current->hand.cards(), _piles.openCard(), _piles.jokers(), _isFirstPick);
    pick(*_current, wantsOpen ? "open" : "closed");
    _room.next(Pace::THINK, [this] { finishComputerTurn(); });
}

void Deal::finishComputerTurn() {
    if (_house.computerStyle != ComputerStyle::Sound)
        return discard(*_current, _pickedCard);
    const Advice advice = adviseDiscard(_current->hand.cards(), _piles.jokers());
    if (advice.canShow)
        show(*_current, advice.discard);
    else
        discard(*_current, advice.discard);
}

/// Waits once in a deal for a person who has lost the connection; otherwise draws and throws a card for them.
void Deal::onTurnTimeout() {
    Player& player = *_current;
    if (!_room.includes(player.account) && !std::exchange(player.wasWaitedFor, true)) {
        _room.enter(RummyEnums::STATE_PLAY, Pace::RECONNECT, [this] { onTurnTimeout(); });
        return _room.broadcast("state_extended", Json::object());
    }
    if (player.autoPlays >= MOST_AUTO_PLAYS)
        return _room.stakes.allowsDrop() ? drop(player) : putOut(player, FULL_POINTS);

    setAutoPlays(player, player.autoPlays + 1);
    if (!_hasPicked)
        pick(player, "closed");
    // A person who acts during this pause is not overruled: discard() and show() enter a new
    // state, which replaces this step.
    _room.next(Pace::THINK, [this] { discard(*_current, _pickedCard); });
}

void Deal::setAutoPlays(Player& player, int count) {
    const bool wasAutomatic = std::exchange(player.autoPlays, count) > 0;
    // Only a change between none and some is announced: 0 to 1 and 2 to 0 are, 1 to 2 is not.
    if (wasAutomatic != (count > 0))
        _room.broadcast("auto_play", {{"player_id", player.alias()}, {"auto_play", count > 0}});
}

} // namespace rummy::devserver
