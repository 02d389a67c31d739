#pragma once

#include "model/session/JoinedTableVO.h"
#include "table/controller/TableTopic.h"

namespace rummy::table {

/// The ways away from a table: the title bar's button, a logout, and drop and go.
class TableLeaving : public TableTopic {
public:
    explicit TableLeaving(TableParts& parts);

    /// Asks first.
    void onCloseGameTableClicked();
    /// Closes the table at once. An ordinary table keeps the player's seat, for their next login.
    void closeForLogout();
    /// Gives the seat up, whatever is at stake, and closes the table.
    void leaveAndClose();

    /// The server's answer when a player with something at stake wants to leave.
    void showWageringLossAlert();
    void handleTableStand();

    void onDrpAndGoResponse(const model::DropAndGoOffer& offer);

    /// The last seconds before a deal belong to it; the lock holds until the table waits or deals.
    void allowLeaving(bool isAllowed);
    /// A player whom the seats no longer hold for the coming deal is free to go again.
    void followSeats();
    bool mayLeave() const { return _mayLeave; }

private:
    void handleCloseTableConfirm(bool isUserConfirmed);
    void close();
    void onDisableCloseGame();
    void askToProceed(const std::string& question, platform::Callback onProceed);
    void startDropAndGo();
    void takeOffer();

    /// The player has agreed to lose their wager, and the table closes once the server has stood them up.
    bool _isTableLeaveInitiated = false;
    /// The server has stood the player up since it last warned them of the loss.
    bool _isStoodUp = false;
    bool _mayLeave = true;
    /// The choice of the next round, which a leave that the player then thinks better of gives back.
    bool _wasPlayingNextRound = false;
};

} // namespace rummy::table
