/*
 * Keeps the accounts of one game: points by deal, money staked, and what goes to whom at the end.
 * The constructor fills the pot of a pool or deals game, score books one finished deal, and
 * payWinners hands the pot out. In between, score leaves _shares and _score behind, which rejoin,
 * agreeToSplit and withdrawSplit work on until the next score replaces them. Players are held by
 * shared pointer and changed in place, so other holders see the new locked, wagered and state at
 * once.
 */
#include "devserver/game/Round.h"

#include <algorithm>

namespace rummy::devserver {
namespace {

constexpr std::size_t MOST_SPLITTERS = 3;

/// Shares by seat, in proportion to the weights. What does not divide goes to the first player.
template <class Weigh>
std::map<int, Money> divide(Money amount, const Players& players, Weigh weigh) {
    Money totalWeight = 0;
    for (const Player* player : players)
        totalWeight += weigh(*player);
    std::map<int, Money> shares;
    // Each quotient is rounded down and taken off the rest, so the shares add up to the amount:
    // 100 over three equal weights gives 34, 33 and 33. Without players the loop is skipped, so
    // nothing is divided by a total of 0.
    Money rest = amount;
    for (const Player* player : players)
        rest -= shares[player->seat] = amount * weigh(*player) / totalWeight;
    if (!players.empty())
        shares[players.front()->seat] += rest;
    return shares;
}

} // namespace

Round::Round(const Stakes& stakes, std::vector<std::shared_ptr<Player>> players)
    : _stakes(stakes), _players(std::move(players)) {
    for (const auto& player : _players) {
        player->points.clear();
        // In pool and deals games the whole stake moves from locked to wagered. On a points table
        // it stays locked, and charge moves it deal by deal.
        player->wagered = stakes.isPoints() ? 0 : std::exchange(player->locked, 0);
    }
}

Players Round::contenders() const {
    Players players;
    for (const auto& player : _players)
        if (player->isInRound())
            players.push_back(player.get());
    return players;
}

bool Round::isOver() const {
    // A pool game gives 0 here, which means no limit on deals.
    const int lastDeal = _stakes.isPoints() ? 1 : _stakes.deals();
    return contenders().size() < 2 || isSplitAgreed() || (lastDeal > 0 && _dealsPlayed >= lastDeal);
}

Money Round::pot() const {
    Money sum = 0;
    for (const auto& player : _players)
        sum += player->wagered;
    return sum;
}

void Round::charge(Player& player) {
    if (!_stakes.isPoints() || !player.result)
        return;
    const Money loss = player.result->points * _stakes.bet;
    // Moves only the difference from what was booked before, so a second call for the same result
    // takes nothing. At 5 a point, 20 points take 100 from locked the first time and 0 the next,
    // as when a player leaves in mid-deal and is scored later.
    player.locked -= loss - std::exchange(player.wagered, loss);
}

void Round::score(const Deal& deal) {
    // Counted first, so the points of the first deal get the key 1.
    ++_dealsPlayed;
    for (Player* player : deal.players()) {
        player->points[_dealsPlayed] = player->result->points;
        charge(*player);
        if (_stakes.poolLimit() > 0 && player->total() >= _stakes.poolLimit())
            player->state = RummyEnums::PLAYERSTATE_OUTOFROUND;
    }
    // Needs the states set above, since an offer depends on who is still in.
    offerSplit();
    // Paid before the entries are built, so that their locked_amount includes the winnings.
    if (_stakes.isPoints())
        payWinners();

    const CardId& joker = deal.piles().cutJoker();
    _score = {{"score", Json::array()},
              {"end_of_round", isOver()},
              {"open_joker", joker.isEmpty() ? Json() : Json(joker)},
              {"rejoin_score", rejoinScore()},
              {"split_winnings", Json::object()}};
    for (const auto& player : _players) {
        _score["score"].push_back(entryJson(*player, deal.includes(*player)));
        if (canSplit(*player))
            _score["split_winnings"][player->alias()] = _stakes.amount(_shares[player->seat]);
    }
}

Json Round::entryJson(const Player& player, bool wasDealtIn) const {
    const Player::Result result = wasDealtIn ? *player.result : Player::Result{"dropped"};
    Json points = Json::object();
    for (const auto& [deal, value] : player.points)
        points[std::to_string(deal)] = value;
    return {{"id", player.alias()},
            {"state", player.hasLeft ? "left" : player.state},
            {"game_result", result.word},
            {"game_points", points},
            {"initial_player_points", player.initialPoints},
            {"meld_groups", result.word == "dropped" ? CardGroups() : player.hand.groups()},
            {"meld_method", result.wasMeldedAutomatically ? "Auto" : "Manual"},
            {"deal_show_benefit", result.isHalved},
            {"locked_amount", _stakes.amount(player.locked)},
            {"can_rejoin", canRejoin(player)},
            {"can_split", canSplit(player)},
            {"can_refill", _stakes.isPoints() && !_stakes.isTournament() && !player.hasLeft}};
}

/// A points game is won by its deal, even by somebody who has left since; other games by the lowest total.
Players Round::leaders() const {
    Players players = contenders();
    if (_stakes.isPoints())
        for (const auto& player : _players)
            if (player->total() == 0)
                return {player.get()};
    if (!players.empty()) {
        // Everybody who shares the lowest total stays, and payWinners divides the pot among them.
        const int lowest = std::ranges::min(players, {}, &Player::total)->total();
        std::erase_if(players, [&](const Player* player) { return player->total() > lowest; });
    }
    return players;
}

void Round::payWinners() {
    const auto shares = isSplitAgreed()
                            ? _shares
                            : divide(_stakes.afterRake(pot()), leaders(), [](const Player&) { return 1; });
    _winners = {{"reason", isSplitAgreed() ? "split" : "end_of_round"}, {"winners_details", Json::array()}};
    for (const auto& player : _players) {
        const bool isWinner = shares.contains(player->seat);
        const Money won = isWinner ? shares.at(player->seat) : 0;
        (player->hasLeft ? player->account.wallet[_stakes.currency] : player->locked) += won;
        _winners["winners_details"].push_back({{"id", player->alias()},
                                               {"is_winner", isWinner},
                                               {"wagering_amount", _stakes.amount(player->wagered)},
                                               {"winning_amount", _stakes.amount(won)}});
    }
}

int Round::rejoinScore() const {
    const Players players = contenders();
    return players.empty() ? 0 : std::ranges::max(players, {}, &Player::total)->total() + 1;
}

/// Only straight after going out, and only while the rejoin score leaves room for one drop.
bool Round::canRejoin(const Player& player) const {
    // In a pool of 101, a highest total of 79 allows a rejoin at 80, since 80 + 20 is below 101. A
    // highest total of 80 does not, since 81 + 20 reaches the limit.
    return player.state == RummyEnums::PLAYERSTATE_OUTOFROUND && !player.hasLeft && !isOver() &&
           player.points.contains(_dealsPlayed) &&
           rejoinScore() + _stakes.firstDropPoints() < _stakes.poolLimit();
}

void Round::rejoin(Player& player) {
    if (!canRejoin(player))
        throw Refusal("You cannot rejoin now", "CantRejoinNow");
    if (!player.account.pay(_stakes.currency, _stakes.bet))
        throw Refusal("Not enough account balance", "InsufficientBalance");
    player.wagered += _stakes.bet;
    // Uses the rejoin score sent with the deal, because the first to rejoin raises the highest
    // total and a second would otherwise come back one point higher. A total of 105 and a rejoin
    // score of 80 book -25, under the negative deal number so that the deal's own entry survives.
    const int added = core::intAt(_score, "rejoin_score") - player.total();
    player.points[-_dealsPlayed] = added;
    player.state = RummyEnums::PLAYERSTATE_PLAYING;
    withdrawSplit();

    // A client that connects later takes its totals from here.
    for (Json& entry : _score["score"]) {
        if (entry["id"] == player.alias()) {
            entry["game_points"][std::to_string(-_dealsPlayed)] = added;
            entry["can_rejoin"] = false;
        }
    }
}

/// Once somebody is out, the last two or three may share the pot by the points that each can still afford.
void Round::offerSplit() {
    withdrawSplit();
    const Players players = contenders();
    // In a pool of 101, totals of 41 and 81 weigh 60 and 20, so 800 after the rake splits into 600
    // and 200. No weight is 0, because score has put out whoever reached the limit.
    if (_stakes.poolLimit() > 0 && !isOver() && players.size() <= MOST_SPLITTERS &&
        players.size() < _players.size())
        _shares = divide(_stakes.afterRake(pot()), players,
                         [&](const Player& player) { return _stakes.poolLimit() - player.total(); });
}

void Round::agreeToSplit(const Player& player) {
    if (!canSplit(player))
        throw Refusal("There is no split on offer", "CantSplitNow");
    // A set of seats, so agreeing twice counts once.
    _agreed.insert(player.seat);
}

void Round::withdrawSplit() {
    _shares.clear();
    _agreed.clear();
}

} // namespace rummy::devserver
