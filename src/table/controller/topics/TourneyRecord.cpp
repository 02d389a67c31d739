/*
 * Builds a tournament record from a lobby row and answers questions about its time and levels. The
 * time in the record is a snapshot, the seconds left as of stateUpdateTime, and the timer
 * functions subtract what has passed since. Their answers therefore change from call to call
 * although the record does not.
 */
#include "table/controller/topics/TourneyRecord.h"

#include "core/Json.h"
#include "core/Lib.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace rummy::table {

using namespace core;
using model::TourneyLevelVO;
using model::TourneyVO;

namespace {

TourneyLevelVO readLevel(int number, const Json& level, const std::string& chips) {
    const double rejoinPrice = numberAt(member(level, "rejoin_amount"), "Cash_INR");
    // A price of 0 is stored as NOT_A_NUMBER, so readers recognise a free rejoin with isnan; a
    // price of 25 stays 25.
    return {.levelID = number,
            .qualifyChips = intAt(member(level, "entry_amount"), chips),
            .rejoinAmt = rejoinPrice == 0 ? NOT_A_NUMBER : rejoinPrice,
            .should_allow_rejoin = flagAt(level, "should_allow_rejoin"),
            .duration = numberAt(level, "duration"),
            .gap_after_finish = numberAt(level, "gap_after_finish"),
            .level_end_quite_time = numberAt(level, "level_end_quite_time"),
            .minimum_lock_amount = numberAt(member(level, "minimum_lock_amount"), chips),
            .betAmt = numberAt(member(level, "amount_per_point"), chips)};
}

const TourneyLevelVO* findLevel(const TourneyVO& tourney, int number) {
    // The pointer leads into the record's own map, so it must not be kept once the record is
    // replaced.
    const auto level = tourney.levelsDic.find(number);
    return level == tourney.levelsDic.end() ? nullptr : &level->second;
}

} // namespace

TourneyVO readTourneyVO(const Json& row) {
    TourneyVO tourney{.hash_key = textAt(row, "hash_key"),
                      .tourneyID = textAt(row, "tournament_id"),
                      .roundID = textAt(row, "roundID"),
                      .tourneyDispalyID = textAt(row, "tourneyDisplayID"),
                      .type = textAt(row, "type"),
                      .prize = numberAt(row, "prize"),
                      .serverID = textAt(row, "server_id"),
                      .state = toLower(textAt(row, "state")),
                      .displayState = toLower(textAt(row, "display_state")),
                      .stateTimeLeft = numberAt(member(row, "stateObj"), "remaining_time"),
                      .stateUpdateTime = numberAt(row, "stateUpdateTime"),
                      .playerState = toLower(textAt(row, "playerState")),
                      .levelID = intAt(row, "level_id")};
    // Chip amounts are filed under a key that holds the tournament's id: id 42 gives
    // "RummyTourChips_42".
    const std::string chips = "RummyTourChips_" + tourney.tourneyID;
    for (const auto& [key, level] : members(member(row, "levels")))
        if (level.is_object())
            tourney.levelsDic[parseInt(key)] = readLevel(parseInt(key), level, chips);
    // The count doubles as the last level's number, which relies on levels numbered from 1 without
    // gaps.
    tourney.lastLevel = static_cast<int>(tourney.levelsDic.size());
    return tourney;
}

double secondsSinceStateUpdate(const TourneyVO& tourney) {
    // Both stamps are in milliseconds, the result in seconds.
    return (Lib::getTimeStamp() - tourney.stateUpdateTime) / 1000;
}

int getStateTimer(const TourneyVO& tourney) {
    // With 90 seconds left at the update and 12.4 gone since, 77.6 remain, which gives 78.
    return toInt32(roundHalfUp(tourney.stateTimeLeft - secondsSinceStateUpdate(tourney)));
}

bool isInLevelGap(const TourneyVO& tourney) {
    return tourney.state == "level_gap";
}

bool isLevelOpen(const TourneyVO& tourney) {
    // In a gap the timer measures the gap, not a level, so the state is checked first. At 60
    // seconds the level is closed, at 61 still open.
    return !isInLevelGap(tourney) && getStateTimer(tourney) > LEVEL_CLOSING_SECONDS;
}

const TourneyLevelVO* currentLevel(const TourneyVO& tourney) {
    return findLevel(tourney, tourney.levelID);
}

const TourneyLevelVO* nextLevel(const TourneyVO& tourney) {
    // Adding in floating point keeps the sum clear of signed integer overflow.
    return findLevel(tourney, toInt32(tourney.levelID + 1.0));
}

} // namespace rummy::table
