#pragma once

#include "core/JsonFwd.h"
#include "model/lobby/TourneyRound.h"

#include <string>
#include <string_view>

// How one tournament round's row is made and changed: the server's fields, and the texts derived from them.
namespace rummy::app::tourney_row {

/// The row of one round of a tournament, from the tournament's entry in a full list or a delta.
core::Json make(const model::TourneyRound& round, const core::Json& entry);

/// Merges one round's part of a delta.
void applyDelta(core::Json& row, const core::Json& delta);

/// Applies the data of a "tournament_state" message.
void applyStateMessage(core::Json& row, const core::Json& data);

void setRegistered(core::Json& row, bool isRegistered);

/// Sets `state` from the server's own state: "full" while a round that takes players has no place left.
void applyFullRule(core::Json& row);

/// A state as the lobby shows it; empty for an unknown one.
std::string getState(std::string_view state);

/// A start time, in seconds since the epoch, as local time: "Fri - 09 MAR - 07:05".
std::string getTourneySchedule(double seconds);

} // namespace rummy::app::tourney_row
