#pragma once

#include "core/JsonFwd.h"
#include "model/table/TourneyVO.h"

// What a tournament table reads from its lobby row, and works out from the record.
namespace rummy::table {

/// A level with no more than this many seconds left starts no further game.
inline constexpr int LEVEL_CLOSING_SECONDS = 60;

/// Everything but the table id, which the row does not know.
model::TourneyVO readTourneyVO(const core::Json& row);

double secondsSinceStateUpdate(const model::TourneyVO& tourney);
/// The whole seconds left in the tournament's state; 0 when the server has not said.
int getStateTimer(const model::TourneyVO& tourney);
bool isInLevelGap(const model::TourneyVO& tourney);
/// Whether another game can still start in the current level.
bool isLevelOpen(const model::TourneyVO& tourney);

/// Null for a level that the tournament does not have.
const model::TourneyLevelVO* currentLevel(const model::TourneyVO& tourney);
const model::TourneyLevelVO* nextLevel(const model::TourneyVO& tourney);

} // namespace rummy::table
