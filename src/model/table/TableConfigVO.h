#pragma once

#include "core/Json.h"
#include "model/table/AmountVO.h"
#include "rules/RummyEnums.h"

#include <string>
#include <vector>

namespace rummy::model {

/// The rules of one table, from its "table_config" message.
struct TableConfigVO {
    /// The table id; empty until the first configuration.
    std::string id;
    /// One of the game types of `RummyEnums`.
    std::string type;
    int maximumNumberOfPlayers = 0;
    bool shouldAllowDrop = false;
    /// Seconds until the start once every seat is taken.
    int waitTimeOnMaximumPlayerJoin = 0;
    int initialPlayerPoints = 0;

    int noOfPacks = 0;
    /// "normal" when each pack holds a printed joker.
    std::string jokerType;

    /// The lobby game group, which decides `betIconType`.
    std::string tournamentId;
    int tournamentLevelId = 0;
    /// "chip" or "rs"; empty for a game group that is neither.
    std::string betIconType;

    /// The bet of a points table.
    AmountVO amountPerPoint;
    /// The bet of a pool or deals table.
    AmountVO initialWagerAmount;
    AmountVO minimumLockAmount;
    AmountVO maximumLockAmount;
    /// The currency keys that sit and refill requests, and rejoin requests, carry.
    std::vector<std::string> buyInTypes;
    std::vector<std::string> rejoinTypes;

    /// The whole configuration as received: the rest (timings, drop points, rake, limits) is
    /// applied by the server alone.
    core::Json config;

    bool isPointsTable() const { return rules::isPointsGame(type); }
};

} // namespace rummy::model
