#pragma once

#include "model/GameMessageModel.h"
#include "model/QVAppModel.h"

namespace rummy::table {

/// What part the player has in a table's game at this moment.
struct PlayerStanding {
    explicit PlayerStanding(const model::GameMessageModel& table)
        : isActive(table.game().gameInfoVO.isPlayerActive),
          isPlaying(model::QVAppModel::getIsUserPlaying(table.game().seatsVO)),
          isDropped(model::QVAppModel::getIsUserDropped(table)),
          isInRound(table.game().gameInfoVO.playerState != rules::RummyEnums::PLAYERSTATE_OUTOFROUND) {}

    /// Holds a seat, and does not merely watch.
    bool isActive;
    /// Was dealt into this game, even if they have dropped since.
    bool isPlaying;
    bool isDropped;
    bool isInRound;

    /// Is still in the game, with cards to arrange and to declare.
    bool isContending() const { return isActive && isPlaying && !isDropped && isInRound; }
};

} // namespace rummy::table
