#pragma once

#include "core/Json.h"

#include <string>

namespace rummy::model {

/// Names one round of one tournament.
struct TourneyRound {
    std::string tournamentId;
    std::string roundId;

    /// Its key in the tournament index, the delta and the list of registrations.
    std::string key() const { return tournamentId + "_" + roundId; }
    /// The key of its table, which is also the id that the player sees.
    std::string tableKey() const { return "JT" + tournamentId + "-" + roundId; }

    /// The round that a lobby message is about.
    static TourneyRound of(const core::Json& data) {
        return {core::textAt(data, "tournament_id"), core::textAt(data, "round_id")};
    }

    static TourneyRound ofRow(const core::Json& row) {
        return {core::textAt(row, "tournament_id"), core::textAt(row, "roundID")};
    }

    bool operator==(const TourneyRound&) const = default;
};

} // namespace rummy::model
