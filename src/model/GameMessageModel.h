#pragma once

#include "core/Json.h"
#include "model/table/RummyGameVO.h"
#include "model/table/TourneyVO.h"

#include <optional>
#include <string>

namespace rummy::model {

/// The model of one open table, which its message store writes and all its views read.
struct GameMessageModel {
    RummyRoundVO rummyRoundVO;
    std::string tableID;
    /// The player ticked "Don't deal next game".
    bool dontPlayNextGame = false;
    /// The amount map that a drop and go brought from the previous table; null when there is none.
    core::Json claimDropAndGoRefund;

    /// A tournament table; the members below stay empty on any other.
    bool isMultiWinnerTourney = false;
    std::string tourneyId;
    std::string roundId;
    std::optional<TourneyVO> tourneyVO;

    RummyGameVO& game() { return rummyRoundVO.rummyGameVO; }
    const RummyGameVO& game() const { return rummyRoundVO.rummyGameVO; }
};

} // namespace rummy::model
