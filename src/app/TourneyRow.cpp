/*
 * Builds the JSON row that stands for one tournament round and keeps its derived fields in step
 * with the server's. `make` layers server details, configuration and round data over each other,
 * while `applyDelta` and `applyStateMessage` merge later changes into the same row. The server's
 * own state is kept in `actState`; `state` is worked out from it and reads "full" when a round
 * that takes players has no place left. A change of state goes through `setState`, which renews
 * the display text, the sort column and the full rule together.
 */
#include "app/TourneyRow.h"

#include "core/Lib.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "model/QVAppModel.h"

#include <fmt/format.h>

#include <algorithm>

namespace rummy::app::tourney_row {
namespace {

using namespace core;
using model::QVAppModel;

// Several states may share one text: "playing", "level" and "level_gap" all show as "Running".
// "full" is also a state that `applyFullRule` derives from the player counts.
constexpr std::pair<std::string_view, std::string_view> STATE_TEXTS[] = {
    {"announced", "Announced"},
    {"full", "Full"},
    {"registration", "Registering"},
    {"wait_for_players", "Waiting"},
    {"starting", "Starting"},
    {"playing", "Running"},
    {"level", "Running"},
    {"level_gap", "Running"},
    {"aborted", "Aborted"},
    {"finish", "Completing"},
    {"winners", "Completed"},
};

/// Added to the start time of a round that is over, which sorts it behind all others.
constexpr double SORT_BEHIND = 31'104'000'000;

/// The operator advertises a fixed prize for this tournament, whatever its prize table adds up to.
constexpr std::string_view FIXED_PRIZE_TOURNAMENT = "74";
constexpr double FIXED_PRIZE = 285'500;

constexpr const char* UNKNOWN_PRIZE = "TBA";
constexpr std::string_view REGISTERED_COUNT = "number_of_registered_players";

// Takes the amount of the last currency in the map. An empty map, a value that is not an object
// and an amount that is not a number all count as 0, so sums never turn into NaN.
double amountOf(const Json& currencyMap) {
    const auto& amounts = members(currencyMap);
    const double amount = amounts.empty() ? 0 : toNumber(amounts.back().second);
    return std::isnan(amount) ? 0 : amount;
}

// Amounts that round to 0, such as 0.4, are shown as "Free". Past that check the map has at least
// one member, which is what makes `back()` valid below.
std::string entryText(const Json& cost) {
    const double amount = amountOf(cost);
    if (roundHalfUp(amount) == 0)
        return "Free";
    return numberText(amount) + (members(cost).back().first == "Chips" ? " Chips" : " INR");
}

/// How many ranks a key such as "3" or "4-10" stands for.
double rankCount(const std::string& ranks) {
    // "4-10" gives 1 + 10 - 4 = 7 ranks and "3" gives 1. A reversed range such as "10-4" would
    // come to -5 and is raised to 0.
    const auto bounds = split(ranks, '-');
    return bounds.size() < 2 ? 1 : std::max(0.0, 1.0 + parseInt(bounds[1]) - parseInt(bounds[0]));
}

// Each prize is paid once for every rank its key covers: 500 for "1" and 250 for "2-3" add up to
// 500 + 2 * 250 = 1000.
double prizeSum(const Json& prizesByRank) {
    double sum = 0;
    for (const auto& [ranks, prize] : members(prizesByRank))
        sum += rankCount(ranks) * amountOf(prize);
    return roundAmount(sum);
}

std::string prizeText(double sum) {
    return sum > 0 ? fixedText(sum, 2) : UNKNOWN_PRIZE;
}

/// Prizes that are shares of the pot are unknown until the round's `winnings` declare them.
void applyPotRule(Json& row) {
    // One rank with a "Pot" member is enough to drop the sum that `copyConfig` made. While
    // `winnings` is absent its sum is 0, so the prize reads "TBA".
    const auto isShare = [](const auto& rank) { return findMember(rank.second, "Pot") != nullptr; };
    if (std::ranges::any_of(members(member(row, "winning_amount")), isShare))
        row["prize"] = prizeText(prizeSum(member(row, "winnings")));
}

void updatePlayerCount(Json& row) {
    row["player_count"] = textAt(row, REGISTERED_COUNT) + "/" + textAt(row, "maximum_number_of_players");
}

// Must run again whenever `actState` or `startUtcTimer` changes, as it derives from both. A start
// at 1,700,000,000 sorts as 32,804,000,000 once the round is over; a missing start counts as 0.
void updateSortCol(Json& row) {
    const std::string state = textAt(row, "actState");
    const bool isOver = state == "winners" || state == "aborted";
    row["sortCol"] = numberAt(row, "startUtcTimer", 0) + (isOver ? SORT_BEHIND : 0);
}

bool getIsTourneyFull(const Json& row) {
    return intAt(row, REGISTERED_COUNT) == intAt(row, "maximum_number_of_players");
}

void setState(Json& row, const std::string& state) {
    // Stored first, because `updateSortCol` and `applyFullRule` both read `actState` back from the
    // row.
    row["actState"] = state;
    row["display_state"] = getState(state);
    updateSortCol(row);
    applyFullRule(row);
}

void copyConfig(Json& row, const model::TourneyRound& round, const Json& config) {
    // The plain copy comes first, so that the derived fields below, above all `levels`, replace
    // the raw ones.
    copyMembers(row, config);
    if (findMember(config, "tournament_id"))
        row["tourneyDisplayID"] = round.tableKey();
    if (const Json* cost = findMember(config, "registration_cost"))
        row["entry"] = entryText(*cost);
    if (const Json* prizes = findMember(config, "winning_amount")) {
        const double sum = prizeSum(*prizes);
        // The fixed prize applies only where the table adds up to something; an empty table still
        // gives "TBA".
        row["prize"] = prizeText(sum > 0 && round.tournamentId == FIXED_PRIZE_TOURNAMENT ? FIXED_PRIZE : sum);
    }
    if (const Json* levels = findMember(config, "levels")) {
        // Turns the list of levels into an object keyed by level number, counting from "1": the
        // first element is found under "1", the third under "3".
        Json byNumber = Json::object();
        for (int number = 0; const Json& level : elements(*levels))
            byNumber[std::to_string(++number)] = level;
        row["levels_count"] = byNumber.size();
        row["levels"] = std::move(byNumber);
    }
}

void copyStartTime(Json& row, const Json& round) {
    if (const Json* start = findMember(round, "start_time")) {
        const std::string schedule = getTourneySchedule(toNumber(*start));
        row["startUtcTimer"] = *start;
        row["start_date_string"] = schedule;
        row["start_date"] = schedule;
        updateSortCol(row);
    }
}

void copyRound(Json& row, const Json& round) {
    // This may put an object into the row's `state`; `setState` below replaces it with text.
    copyMembers(row, round);
    copyStartTime(row, round);
    if (findMember(round, REGISTERED_COUNT))
        updatePlayerCount(row);
    const Json& state = member(round, "state");
    if (state.is_object()) {
        row["stateObj"] = state;
        row["stateUpdateTime"] = Lib::getTimeStamp();
        row["round_id"] = member(state, "round_id");
    }
    setState(row, textAt(state, "state"));
    // `setState` took the display text from the server's state. Taking it again from `state` lets
    // a round in "registration" with 6 of 6 players show "Full" from the start.
    row["display_state"] = getState(textAt(row, "state"));
}

} // namespace

Json make(const model::TourneyRound& round, const Json& entry) {
    Json row{{"hash_key", round.tableKey()}, {"roundID", round.roundId}};
    if (const Json* server = findMember(entry, "server_details")) {
        row["servObj"] = *server;
        copyMembers(row, *server);
    }
    copyConfig(row, round, member(entry, "config"));
    copyRound(row, member(member(entry, "rounds"), round.roundId));
    // Comes last, since it overrides the prize from the configuration and needs the `winnings`
    // that may arrive with the round.
    applyPotRule(row);
    return row;
}

void applyDelta(Json& row, const Json& delta) {
    // Read before the merge, which can overwrite the row's `state`.
    const bool wasFull = textAt(row, "state") == "full";
    const Json& state = member(delta, "state");
    copyMembers(row, delta);
    // The delta's `state` may be an object or plain text. An object has its members spread over
    // the row; with text this copies nothing.
    copyMembers(row, state);
    copyStartTime(row, delta);
    if (findMember(delta, REGISTERED_COUNT))
        updatePlayerCount(row);
    if (findMember(delta, "winnings"))
        applyPotRule(row);

    if (const auto newState = toOptionalText(state.is_object() ? member(state, "state") : state)) {
        setState(row, *newState);
        return;
    }
    // The count alone can fill a round, or free a place in it.
    applyFullRule(row);
    // When a place is freed, as in going from 6/6 to 5/6, `state` falls back to `actState` and the
    // text has to leave "Full" as well.
    if (wasFull && textAt(row, "state") != "full")
        row["display_state"] = getState(textAt(row, "state"));
}

void applyStateMessage(Json& row, const Json& data) {
    // Writing a member below needs an object here, and a row whose round came without a state
    // object has none.
    if (!member(row, "stateObj").is_object())
        row["stateObj"] = Json::object();
    if (const auto state = optionalTextAt(data, "state")) {
        row["stateObj"]["state"] = *state;
        setState(row, *state);
    }
    if (const Json* remaining = findMember(data, "remaining_time"))
        row["stateObj"]["remaining_time"] = *remaining;
    row["stateUpdateTime"] = Lib::getTimeStamp();
}

void setRegistered(Json& row, bool isRegistered) {
    row["registered"] = isRegistered;
    row["registeredString"] = isRegistered ? "true" : "false";
}

// `actState` is left alone, so the rule can be applied repeatedly and undoes itself when a place
// becomes free.
void applyFullRule(Json& row) {
    const std::string state = textAt(row, "actState");
    const bool takesPlayers = state == "registration" || state == "wait_for_players";
    row["state"] = takesPlayers && getIsTourneyFull(row) ? "full" : state;
}

std::string getState(std::string_view state) {
    const auto entry = std::ranges::find(STATE_TEXTS, state, [](const auto& pair) { return pair.first; });
    return entry != std::end(STATE_TEXTS) ? std::string(entry->second) : "";
}

std::string getTourneySchedule(double seconds) {
    // `tm_wday` counts from Sunday as 0 and `tm_mon` from January as 0, so the model's name lists
    // have to follow that order.
    const std::tm time = Lib::localTime(seconds);
    return fmt::format("{} - {:02} {} - {:02}:{:02}", QVAppModel::weekDays.at(time.tm_wday), time.tm_mday,
                       toUpper(QVAppModel::months.at(time.tm_mon)), time.tm_hour, time.tm_min);
}

} // namespace rummy::app::tourney_row
