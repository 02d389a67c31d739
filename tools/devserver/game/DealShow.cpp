/*
 * Settles the deal once somebody shows. show() lays one card aside and gives the shower time to
 * declare; judge() then either lets that hand win, after which the players left declare in
 * STATE_MELD, or puts the shower out and play goes on without them. Hands that are not declared in
 * time are arranged and judged through declareFor().
 */
#include "devserver/game/Deal.h"

namespace rummy::devserver {
namespace {

/// Only the winner scores nothing.
constexpr int FEWEST_LOSING_POINTS = 2;

} // namespace

void Deal::show(Player& player, const CardId& card) {
    requirePickedCard();
    player.hand.remove(card);
    _showCard = card;
    _hasPicked = false;

    const auto declareForShower = [this] { declareFor(*_current); };
    _room.broadcast("show", {{"player_id", player.alias()}});
    _room.enter(RummyEnums::STATE_SHOW, Pace::TURN, declareForShower);
    if (!player.isPerson())
        _room.next(2 * Pace::THINK, declareForShower);
}

void Deal::declare(Player& player, const CardGroups& groups) {
    const bool isShower = _room.state() == RummyEnums::STATE_SHOW && &player == _current;
    if (player.result || !(isShower || _room.state() == RummyEnums::STATE_MELD))
        throw Refusal("You cannot declare now", "CantMeldNow");
    if (!player.hand.rearrange(groups))
        throw Refusal("These are not your cards", "InvalidMeld");
    judge(player, false);
}

void Deal::declareFor(Player& player) {
    player.hand.rearrange(arrange(player.hand.cards(), _piles.jokers()));
    judge(player, player.isPerson());
}

void Deal::judge(Player& player, bool isAutomatic) {
    if (_room.state() == RummyEnums::STATE_SHOW)
        return isWinning(player.hand.groups(), _piles.jokers()) ? acceptShow(isAutomatic) : rejectShow();

    // A player who has not yet picked a card pays half, rounded down, but not less than the fewest
    // losing points: 45 becomes 22, while 3 becomes 1 and is raised to 2.
    const int points = pointsOf(player.hand.groups(), _piles.jokers());
    const bool isHalved = !player.hasHadTurn;
    player.result = {"melded", std::max(isHalved ? points / 2 : points, FEWEST_LOSING_POINTS), isAutomatic,
                     isHalved};
    _room.broadcast("meld", meldJson(player));
    if (remaining().empty())
        end();
}

void Deal::acceptShow(bool isAutomatic) {
    _current->result = {"winner", 0, isAutomatic};
    Json data = meldJson(*_current);
    data["show_result"] = "valid_show";
    _room.broadcast("meld", data);
    _room.enter(RummyEnums::STATE_MELD, Pace::TURN);
    _room.next(2 * Pace::THINK, [this] { declareForComputers(); });
}

void Deal::rejectShow() {
    Player& player = *_current;
    player.state = RummyEnums::PLAYERSTATE_WORNGSHOW;
    player.result = {RummyEnums::PLAYERSTATE_WORNGSHOW, FULL_POINTS};
    Json data = meldJson(player);
    data["show_result"] = RummyEnums::PLAYERSTATE_WORNGSHOW;
    data["card"] = _showCard;
    _piles.discard(std::exchange(_showCard, {}));
    // The shown card is not among the player's discards, so a later pick of it must not mark the
    // last entry there.
    _lastDiscarder = nullptr;
    _room.broadcast("meld", data);
    playOnWithout(player);
}

void Deal::declareForComputers() {
    // The deadline for the people is set before the computers declare: the last of them may end
    // the deal, and a step set after that would replace any that the listener had set.
    _room.next(_room.timeLeft(), [this] { declareForEverybody(); });
    for (Player* player : remaining())
        if (!player->isPerson())
            declareFor(*player);
}

void Deal::declareForEverybody() {
    for (Player* player : remaining())
        declareFor(*player);
}

/// The client congratulates on every valid meld of its own, so only the winner's is called valid.
Json Deal::meldJson(const Player& player) const {
    return {{"player_id", player.alias()}, {"valid", player.result && player.result->word == "winner"}};
}

} // namespace rummy::devserver
