/*
 * Signs entrants up and out, seats them at tables, takes them back with their chips and ranks them
 * for the client. The text in an entrant's state steers the cycle: allocate() seats those who are
 * neither "finished" nor "need_rejoin", each table hands its players back through release(), and
 * checkChips() then leaves them waiting, offers a rejoin or ends their run. The methods share
 * _entrants and pass its elements about by pointer and reference, so adding or erasing an entrant
 * invalidates any that are held. Most changes of state go through setState(), which also tells the
 * client.
 */
#include "devserver/lobby/Tournament.h"

#include <algorithm>

namespace rummy::devserver {
namespace {

/// The client reads the code of an error only when its message is empty.
Refusal coded(std::string code) {
    return {"", std::move(code)};
}

} // namespace

// Gives null for an account without an entry. Accounts are matched by address, so two objects with
// the same id would count as different people.
Tournament::Entrant* Tournament::find(const Account& account) {
    const auto found = std::ranges::find(_entrants, &account, &Entrant::account);
    return found == _entrants.end() ? nullptr : &*found;
}

Tournament::Entrant& Tournament::entrantFor(const Account& account) {
    if (Entrant* entrant = find(account))
        return *entrant;
    throw Refusal("You are not registered for this tournament", "not_registered");
}

// The checks run from the state of the round to the person, and each throws before anything has
// changed. Being registered is tested before the capacity, so an entrant of a full tournament
// hears that they are in it already.
void Tournament::enrol(Account& account) {
    if (_state != "registration")
        throw Refusal("Registration for this tournament is not open", "invalid_state");
    if (find(account))
        throw Refusal("You are registered for this tournament already", "already_registered");
    if (std::ssize(_entrants) >= TournamentPlan::CAPACITY)
        throw Refusal("This tournament is full", "full");
    if (!account.isProfileComplete)
        throw Refusal("Please verify your Email and Mobile to Join this tourney!", "activation_required");
    if (_plan.isForFreePlayers && account.hasDeposited)
        throw coded("for_non_depositors_only");
    // Payment comes last, so no refusal above can cost the player the fee.
    if (!account.pay(CASH, _plan.entryFee))
        throw Refusal("Not enough account balance", "insufficient_balance");

    _entrants.push_back({.account = &account, .chips = _plan.level(1).chips});
    tellState(account);
    announceChange(roundJson());
}

// The number is the total to reach, not how many to add: with 2 entrants and a target of 6, up to
// 4 computers join. They pay no fee, and the change is announced once for all of them.
void Tournament::fillTo(int entrants) {
    const std::size_t before = _entrants.size();
    for (Account* computer : _house.accounts.computers())
        if (std::ssize(_entrants) < entrants && !find(*computer))
            _entrants.push_back({.account = computer, .chips = _plan.level(1).chips});
    if (_entrants.size() != before)
        announceChange(roundJson());
}

void Tournament::withdraw(Account& account) {
    const Entrant& entrant = entrantFor(account);
    if (_state != "registration")
        throw Refusal("Registration for this tournament has closed", "invalid_state");
    // The entry's index is its distance from the start of the array. The reference is dead after
    // the erasure, so nothing below may use it.
    _entrants.erase(_entrants.begin() + (&entrant - _entrants.data()));
    account.wallet[CASH] += _plan.entryFee;
    announceChange(roundJson());
}

void Tournament::rejoin(Account& account) {
    Entrant& entrant = entrantFor(account);
    // The level is worked out anew here, so an offer made earlier can lapse as time runs on. A fee
    // of 0 passes this test, because only a level without any fee forbids a rejoin.
    if (entrant.state != "need_rejoin" || !_plan.level(rejoinLevel()).rejoinFee)
        throw coded("invalid_state");
    const TournamentPlan::Level& level = _plan.level(rejoinLevel());
    if (!account.pay(CASH, *level.rejoinFee))
        throw coded("insufficient_balance");
    // The new chips replace what was left and are not added to it. The state "rejoined" lets
    // allocate() pick the entrant up again.
    entrant.chips = level.chips;
    setState(entrant, "rejoined");
}

void Tournament::leave(Account& account) {
    Entrant& entrant = entrantFor(account);
    account.openTable = 0;
    // Worked out before the removal below, which may change the entrant.
    const bool isStillIn = entrant.state != "finished" && _state != "finish" && _state != "winners";
    entrant.hasLeft = true;
    if (entrant.table)
        entrant.table->remove(account);
    // Who goes after the last level keeps the place that they have won.
    if (isStillIn) {
        // Set after the removal, since release() stores chips even for someone who has left and
        // would undo the zero.
        entrant.state = "finished";
        entrant.chips = 0;
    }
}

// Shuffles everybody who is free to play and spreads them over as few tables as will hold them.
// The pointers in the list lead into _entrants, so nothing may join or withdraw until the last
// loop is done.
void Tournament::allocate() {
    std::vector<Entrant*> waiting;
    for (Entrant& entrant : _entrants)
        if (!entrant.table && entrant.state != "finished" && entrant.state != "need_rejoin")
            waiting.push_back(&entrant);
    if (waiting.size() < 2 || timeLeft() <= TournamentPlan::QUIET_TIME)
        return;
    std::ranges::shuffle(waiting, _house.random);

    const Stakes stakes = _plan.stakesAt(_level);
    const auto seats = static_cast<std::size_t>(stakes.seats);
    // Rounds up. If a table had 6 seats, 7 players would need (7 + 5) / 6 = 2 tables.
    const std::size_t tableCount = (waiting.size() + seats - 1) / seats;
    for (std::size_t first = 0; first < tableCount; ++first) {
        Table& table = _tables.open(stakes);
        std::vector<std::pair<Account*, Money>> players;
        // Deals the players out like cards, so that table sizes differ by one at most: of 7
        // players at 2 tables, the first gets 0, 2, 4 and 6, the second 1, 3 and 5.
        for (std::size_t index = first; index < waiting.size(); index += tableCount) {
            waiting[index]->table = &table;
            players.emplace_back(waiting[index]->account, waiting[index]->chips);
        }
        table.playOnce(players, [this](Account& account, Money chips) { release(account, chips); });
    }

    // The clients are told only after everyone has a table, so what they hear describes the
    // finished seating.
    for (Entrant* entrant : waiting) {
        setState(*entrant, "allocated");
        tellTable(*entrant);
    }
    announceChange({{"leaderboard", standingsJson(false)}});
}

// Called by a table when it hands a player back. Someone who has left gets their entry updated but
// hears nothing more. The others hear "null" for a table first, then "waiting", and perhaps a
// further state from checkChips(). The ranks go last so that they show the level that it may have
// noted.
void Tournament::release(Account& account, Money chips) {
    Entrant& entrant = entrantFor(account);
    entrant.table = nullptr;
    entrant.chips = chips;
    if (entrant.hasLeft)
        return;
    tellTable(entrant);
    setState(entrant, "waiting");
    // Once play has finished, too few chips no longer put anyone out, and the standings decide.
    if (_state != "finish")
        checkChips(entrant);
    _lobby.tell(account, "tournament_ranks", ranksJson());
}

/// Who cannot cover a whole deal at this level is out, or is offered a rejoin.
void Tournament::checkChips(Entrant& entrant) {
    // The level is noted only when its deal can be covered. Someone who falls short keeps the
    // earlier number, which standings() uses to rank those who are out.
    if (entrant.chips >= _plan.stakesAt(_level).minimumBuyIn()) {
        entrant.level = _level;
        return;
    }
    const bool mayRejoin = !entrant.account->isComputer && _plan.level(rejoinLevel()).rejoinFee;
    setState(entrant, mayRejoin ? "need_rejoin" : "finished");
}

/// The level that a rejoin would buy into, and whose price the client quotes.
int Tournament::rejoinLevel() const {
    // In the quiet time no new table opens, so a rejoin then counts for the next level. With 60
    // seconds left of level 1 it buys into level 2. At the last level the number stays there, and
    // that level's own fee decides.
    const bool isLevelOver = _state != "level" || timeLeft() <= TournamentPlan::QUIET_TIME;
    return std::min(isLevelOver ? _level + 1 : _level, _plan.lastLevel());
}

void Tournament::setState(Entrant& entrant, std::string_view state) {
    entrant.state = state;
    tellState(*entrant.account);
}

void Tournament::tellState(const Account& account) {
    const Entrant* entrant = find(account);
    _lobby.tell(account, "tournament_player_state",
                withIds({{"state", entrant ? entrant->state : "not_registered"}}));
}

/// The text "null" for a table makes the client wait for the next one.
void Tournament::tellTable(const Entrant& entrant) const {
    const Json tableId = entrant.table ? Json(entrant.table->id()) : Json("null");
    _lobby.tell(*entrant.account, "tournament_allocation",
                withIds({{"server_id", Tables::SERVER_ID}, {"table_id", tableId}}));
}

// Brings a client that has just connected up to date, in the order of state, table and ranks.
// Strangers, those who have left and a round that is at "winners" get nothing.
void Tournament::welcome(const Account& account) {
    const Entrant* entrant = find(account);
    if (!entrant || entrant->hasLeft || _state == "winners")
        return;
    tellState(account);
    // Also between tables: the wait and the offer of a rejoin are shown at the client's table.
    if (_level > 0 && entrant->state != "finished")
        tellTable(*entrant);
    if (_level > 0)
        _lobby.tell(account, "tournament_ranks", ranksJson());
}

/// Those still in by their chips, then the others by how far they came.
std::vector<const Tournament::Entrant*> Tournament::standings() const {
    std::vector<const Entrant*> order;
    order.reserve(_entrants.size());
    for (const Entrant& entrant : _entrants)
        order.push_back(&entrant);
    // Sorts from the highest down. Someone still in with 800 chips gives (true, 0, 800) and comes
    // before (false, 2, 900), which comes before (false, 1, 950). Equal entries keep their order
    // in _entrants, and "need_rejoin" still counts as in.
    std::ranges::stable_sort(order, std::greater(), [](const Entrant* entrant) {
        const bool isIn = entrant->state != "finished";
        return std::tuple(isIn, isIn ? 0 : entrant->level, entrant->chips);
    });
    return order;
}

// The first range that holds the rank decides, and a rank outside them all wins 0.
Money Tournament::prizeFor(int rank) const {
    for (const TournamentPlan::Prize& prize : _plan.prizes)
        if (rank >= prize.first && rank <= prize.last)
            return prize.outOf(pot());
    return 0;
}

Json Tournament::standingsJson(bool withPrizes) const {
    Json rows = Json::array();
    int rank = 0;
    // Ranks count from 1 without sharing, so entrants with equal chips still get different ranks
    // and perhaps different prizes.
    for (const Entrant* entrant : standings()) {
        Json& row = rows.emplace_back(Json::array({++rank, entrant->level, amountJson(entrant->chips),
                                                   entrant->account->id, entrant->account->alias}));
        if (withPrizes)
            row.push_back(prizeFor(rank) > 0 ? amountMap(CASH, prizeFor(rank)) : Json::object());
    }
    return rows;
}

// Keyed by account id as text, because the keys of a JSON object are strings.
Json Tournament::ranksJson() const {
    Json byAccount = Json::object();
    int rank = 0;
    // The client passes over an entry whose level is 0.
    for (const Entrant* entrant : standings())
        byAccount[std::to_string(entrant->account->id)] =
            Json::array({++rank, std::max(entrant->level, 1), amountJson(entrant->chips)});
    return withIds({{"tournament_ranks", byAccount}});
}

} // namespace rummy::devserver
