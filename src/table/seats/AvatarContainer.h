#pragma once

#include "table/seats/Avatar.h"

namespace rummy::table {

/// The six places around the felt, kept in step with the table's seat list.
class AvatarContainer : public TableComp {
public:
    /// Leaves the seats alone during the toss, whose cards lie at the old places.
    void updateAvatarsInfo();
    void updatePlayerData();
    void updateTourneyRanks();
    /// Shows as many places as the table has.
    void updateNewGameDisplay();
    /// Empties every place.
    void cleanAvatar();

    /// Runs the countdown of the player whose turn it is.
    void showActive();
    /// Runs the player's own countdown, for a declaration.
    void showUserTimer();
    void stopTimer();

private:
    void createView() override;
    void activate(const model::SeatDetailVO& seat);

    std::vector<Avatar*> _avatarList;
};

} // namespace rummy::table
