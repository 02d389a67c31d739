#include "devserver/game/Table.h"

#include <algorithm>

namespace rummy::devserver {

std::vector<std::shared_ptr<Player>> Table::seated() const {
    auto players = _room.seats;
    std::erase_if(players, [](const auto& player) { return !player || player->isReserved(); });
    return players;
}

/// Whether there is anybody to play for.
bool Table::isWanted() const {
    return stakes().isTournament() || (_isExhibition && !_room.peers().empty()) ||
           std::ranges::any_of(seated(), &Player::isPerson);
}

/// Whether computer players have been left to themselves.
bool Table::isDeserted() const {
    return !stakes().isTournament() && _room.peers().empty() && !hasPerson() && !seated().empty();
}

void Table::awaitPlayers() {
    _room.broadcast("round_id", {{"round_id", ++_roundId}});
    if (seated().size() >= 2)
        return beginCountdown();
    _needsToss = true;
    for (const auto& player : seated())
        player->state = RummyEnums::PLAYERSTATE_WAITING;
    _room.enter(RummyEnums::STATE_WAITING);
    // A new round empties the client's info bar, and this fills it again.
    _room.broadcast("pot", potJson());
    _room.announceSeats();
    if (!stakes().isTournament())
        inviteComputers();
}

void Table::beginCountdown() {
    for (const auto& player : seated())
        player->state = RummyEnums::PLAYERSTATE_PLAYING;
    _room.enter(RummyEnums::STATE_STARTING, Pace::COUNTDOWN, [this] { beginRound(); });
    _room.broadcast("pot", potJson());
    _room.announceSeats();
}

void Table::beginRound() {
    _round = std::make_unique<Round>(stakes(), seated());
    beginDeal();
}

void Table::beginDeal() {
    Players players = _round->contenders();
    // The toss names who starts; after that the lead goes round the table.
    const auto first = _needsToss
                           ? players.begin() + static_cast<std::ptrdiff_t>(_house.random() % players.size())
                           : std::ranges::upper_bound(players, _startingSeat, {}, &Player::seat);
    std::ranges::rotate(players, first);

    _round->withdrawSplit();
    _deal = std::make_unique<Deal>(_house, _room, std::move(players), _round->dealsPlayed() + 1,
                                   Deal::Listener{.onDrop = [this](Player& player) { onDrop(player); },
                                                  .onEnd = [this] { showScore(); }});
    _startingSeat = _deal->players().front()->seat;
    _deal->begin(std::exchange(_needsToss, false));
}

void Table::onDrop(Player& player) {
    _round->charge(player);
    // In a tournament, who drops moves on to another table at once.
    if (stakes().isTournament())
        stand(player);
}

void Table::showScore() {
    _round->score(*_deal);
    const bool awaitsAnswer =
        std::ranges::any_of(seated(), [this](const auto& player) { return hasOffer(*player); });
    // The seats go first: the client judges by them whether to ask for a refill.
    _room.announceSeats();
    _room.enter(RummyEnums::STATE_SCORE, awaitsAnswer ? Pace::SCORE_WITH_OFFER : Pace::SCORE,
                [this] { afterScore(); });
    _room.broadcast("score", _round->scoreJson());
    if (stakes().isPoints())
        _room.broadcast("winners", _round->winnersJson());
}

bool Table::hasOffer(const Player& player) const {
    const bool needsRefill =
        stakes().isPoints() && !stakes().isTournament() && player.locked < stakes().minimumBuyIn();
    return player.isPerson() && (needsRefill || _round->canRejoin(player) || _round->canSplit(player));
}

void Table::afterScore() {
    if (stakes().isPoints() || isDeserted())
        return endRound();
    if (!_round->isOver())
        return beginDeal();
    _round->payWinners();
    // The prize is in the wallet by the time that the player reads of it.
    for (const auto& player : seated())
        _cashier(player->account, std::exchange(player->locked, 0));
    _room.enter(RummyEnums::STATE_WINNER, Pace::WINNERS, [this] { endRound(); });
    _room.broadcast("winners", _round->winnersJson());
}

/// Only at a points table do players keep their seats: those who are there and can cover another deal.
void Table::endRound() {
    _deal.reset();
    _round.reset();
    const bool keepsSeats = stakes().isPoints() && !stakes().isTournament();
    for (const auto& player : seated()) {
        const bool isAway = player->isPerson() && player->autoPlays >= MOST_AUTO_PLAYS;
        if (!keepsSeats || isAway || player->locked < stakes().minimumBuyIn())
            stand(*player);
    }
    if (!isWanted())
        for (const auto& player : seated())
            stand(*player);
    awaitPlayers();
}

void Table::requireScoreShown() const {
    if (_room.state() != RummyEnums::STATE_SCORE)
        throw Refusal("The offer has run out", "NotAllowedNow");
}

void Table::rejoin(Player& player) {
    requireScoreShown();
    _round->rejoin(player);
    _room.broadcast("rejoin", {{"player_id", player.alias()}});
    _room.broadcast("pot", potJson());
    _room.announceSeats();
}

/// Computer players go along with whatever a person proposes.
void Table::split(Player& player) {
    requireScoreShown();
    const auto agree = [this](const Player& splitter) {
        _round->agreeToSplit(splitter);
        _room.broadcast("split", {{"player_id", splitter.alias()}});
    };
    agree(player);
    for (const Player* other : _round->contenders())
        if (!other->isPerson())
            agree(*other);
    if (_round->isSplitAgreed())
        _room.next(Pace::AFTER_SPLIT, [this] { afterScore(); });
}

Json Table::potJson() const {
    const Money entryFees = stakes().isPoints() ? 0 : stakes().bet * std::ssize(seated());
    const Money pot = _round ? _round->pot() : entryFees;
    return {{"collected_amount", stakes().amount(pot)},
            {"winning_amount", stakes().amount(stakes().afterRake(pot))}};
}

} // namespace rummy::devserver
