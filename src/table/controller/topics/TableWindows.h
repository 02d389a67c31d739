#pragma once

#include "model/events/Requests.h"
#include "table/controller/TableTopic.h"

namespace rummy::table {

/// Opens the table's windows when the player asks for them, and closes them when the game moves on.
class TableWindows : public TableTopic {
public:
    explicit TableWindows(TableParts& parts);

    // For the title bar and the menu.
    void toggleScoreBoard();
    void showGameSummaryWin();
    void showReportOnPlayer();
    /// The server has accepted the report, or has refused it.
    void hideReportOnPlayer();
    void updateReportOnPlayerAlert();

    /// A wallet answer has come.
    void onWalletUpdate();

    // For the game's flow.
    void handleSplit();
    /// Keeps an open report form in step with who sits at the table, and closes a refill for a seat that is
    /// gone.
    void followSeats();
    /// A refill is for the round that it followed.
    void closeRefill();
    /// The server has stood somebody up.
    void followStand();
    /// The server has refused a request, and said so.
    void onRefusal() { _isRefillOnItsWay = false; }
    void closeOutdatedResults();
    /// Clears the player's view of the table when it needs their attention.
    void handleOtherWindows();

private:
    void showBuyIn(const model::BuyInPrompt& prompt);
    void showSplit();
    void onRejoinClicked();
    void showDiscardPanel(const std::string& playerId, platform::EventDispatcher& seatView);
    /// A server may stand the player up without a word of the refill that they had asked for.
    void reportRefillNotTaken();

    bool _isRefillOnItsWay = false;
};

} // namespace rummy::table
