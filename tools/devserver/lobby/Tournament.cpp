/*
 * Drives a tournament round through its timetable: announced, registration, starting, levels with
 * gaps between them, finish, winners. Each step calls enter(), which tells the lobby's clients and
 * sets a timer for the next step; skipAhead() runs that same step early. Start time and level must
 * be set before enter(), since its broadcast reads them.
 */
#include "devserver/lobby/Tournament.h"

#include "platform/Clock.h"

#include <algorithm>

namespace rummy::devserver {
namespace {

// A total, not a number to add. People who register after the fill come on top, so one of them
// makes 12.
constexpr int COMPUTER_ENTRANTS = 11;
constexpr platform::Seconds STARTING = 10s;
constexpr platform::Seconds BETWEEN_ALLOCATIONS = 5s;
constexpr platform::Seconds FINISHING = 5s;

std::int64_t timeIn(platform::Seconds span) {
    return serverTime() + std::llround(span.count());
}

} // namespace

Tournament::Tournament(House& house, Tables& tables, const Audience& lobby, const TournamentPlan& plan,
                       int round, platform::Callback onEnd)
    : _house(house), _tables(tables), _lobby(lobby), _plan(plan), _round(round), _onEnd(std::move(onEnd)) {
    // With 60 s of announcement and 120 s of registration, the start is given as 190 s ahead.
    if (plan.announcement > 0s) {
        _startTime = timeIn(plan.announcement + plan.registration + STARTING);
        enter("announced", plan.announcement, [this] { openRegistration(); });
    } else
        openRegistration();
}

// The state is kept as a view, so its text must outlive the round, as a literal does. Without
// `next` no timer is set and the state stays, as "winners" does.
void Tournament::enter(std::string_view state, platform::Seconds duration, platform::Callback next) {
    const bool isNew = std::exchange(_state, state).empty();
    _stateEnd = platform::Clock::current().elapsed() + duration;
    _next = std::move(next);
    _stateTimer = _next ? after(duration, [this] { skipAhead(); }) : platform::Handle();
    if (isNew)
        return announce(toJson());

    // Only this message sets the client's countdown; the change that follows redraws its panel.
    _lobby.broadcast("tournament_state", withIds({{"state", state}, {"remaining_time", duration.count()}}));
    announceChange(roundJson());
}

void Tournament::skipAhead() {
    // Emptied before the call, because the step may enter a state and store its own successor in
    // _next; clearing afterwards would lose that.
    if (const auto next = std::exchange(_next, {}))
        next();
}

platform::Seconds Tournament::timeLeft() const {
    return std::max(_stateEnd - platform::Clock::current().elapsed(), platform::Seconds{});
}

void Tournament::openRegistration() {
    _startTime = timeIn(_plan.registration + STARTING);
    enter("registration", _plan.registration, [this] { closeRegistration(); });
    fillTo(COMPUTER_ENTRANTS);
}

void Tournament::closeRegistration() {
    // An empty list passes this test too and reopens registration.
    if (std::ranges::all_of(_entrants, [](const Entrant& entrant) { return entrant.account->isComputer; }))
        return openRegistration();
    _startTime = timeIn(STARTING);
    enter("starting", STARTING, [this] { beginLevel(); });
}

void Tournament::beginLevel() {
    ++_level;
    _lobby.broadcast("tournament_level_id", withIds({{"level_id", _level}}));
    enter("level", TournamentPlan::LEVEL, [this] { endLevel(); });
    // Whoever still sits at a table is passed over, since `chips` then holds only what they
    // brought to it.
    for (Entrant& entrant : _entrants)
        if (!entrant.table && entrant.state != "finished")
            checkChips(entrant);
    allocate();
    _allocationTimer = every(BETWEEN_ALLOCATIONS, [this] { allocate(); });
}

void Tournament::endLevel() {
    // Stopped first, so that the timer seats nobody during the gap or the finish. With a last
    // level of 3, levels 1 and 2 lead to a gap and 3 to the finish.
    _allocationTimer.cancel();
    if (_level < _plan.lastLevel())
        enter("level_gap", TournamentPlan::GAP, [this] { beginLevel(); });
    else
        enter("finish", FINISHING, [this] { awaitLastTables(); });
}

void Tournament::awaitLastTables() {
    // Sets the timer again without enter(), so clients hear nothing new and skipAhead() finds no
    // step to run.
    if (std::ranges::any_of(_entrants, [](const Entrant& entrant) { return entrant.table != nullptr; }))
        _stateTimer = after(FINISHING, [this] { awaitLastTables(); });
    else
        payWinners();
}

// Wallets are credited before "winners" is announced, and _onEnd() comes last, so the next round
// is announced after these results.
void Tournament::payWinners() {
    int rank = 0;
    for (const Entrant* entrant : standings())
        entrant->account->wallet[CASH] += prizeFor(++rank);
    enter("winners");
    _onEnd();
}

// Fees of computer players count as well: 12 entrants at 50 make 600.
Money Tournament::pot() const {
    return _plan.entryFee * std::ssize(_entrants);
}

Json Tournament::withIds(Json data) const {
    data["tournament_id"] = _plan.id;
    data["round_id"] = _round;
    return data;
}

Json Tournament::roundJson() const {
    Json round{{"start_time", _startTime}, {"number_of_registered_players", _entrants.size()}};
    if (_level > 0) {
        round["level_id"] = _level;
        round["winnings"] = _plan.prizesJson(pot());
        round["leaderboard"] = standingsJson(false);
    }
    if (_state == "winners")
        round["winners"] = standingsJson(true);
    round["state"] = {
        {"state", _state}, {"round_id", _round}, {"remaining_time", std::round(timeLeft().count())}};
    return round;
}

Json Tournament::toJson() const {
    return {{"server_details",
             {{"server_id", Tables::SERVER_ID}, {"api_url", "https://localhost/rpc/tournament"}}},
            {"config", _plan.toConfig()},
            {"rounds", {{std::to_string(_round), roundJson()}}}};
}

void Tournament::announce(const Json& entry) const {
    _lobby.broadcast("tournaments_delta", {{"current_time", serverTime()},
                                           {"tournaments_delta", {{std::to_string(_plan.id), entry}}}});
}

// Sends this round without the config, which goes out with the round's first state and in the
// lobby's summaries.
void Tournament::announceChange(const Json& change) const {
    announce({{"rounds", {{std::to_string(_round), change}}}});
    // A change makes the client's table forget the ranks.
    if (_level > 0)
        _lobby.broadcast("tournament_ranks", ranksJson());
}

} // namespace rummy::devserver
