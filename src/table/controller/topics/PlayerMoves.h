#pragma once

#include "model/events/Requests.h"
#include "rules/CardId.h"
#include "table/controller/TableTopic.h"
#include "table/controller/topics/TableAlerts.h"

namespace rummy::table {

/// Stands between the card area and the server: one pick at a time, and a question before a drop, a show and
/// a declare.
class PlayerMoves : public TableTopic {
public:
    explicit PlayerMoves(TableParts& parts);

    /// Lets the piles answer a tap again.
    void pickApproved() { _isPickingArmed = true; }
    /// The server has taken the show, so a later refusal is about something else.
    void onShowPlaced() { _isShowPending = false; }
    /// The hand is declared or the game over, so no refusal can bring the cards back.
    void endDeclare();
    /// An error does not name the request that it refuses, so whatever was waiting can be tried again.
    void onRefusal();
    /// A show can be placed only on the player's own turn, which may have run out while they were asked.
    void followTurn();

private:
    void onCardPickedClick(model::Pile pile);
    void onCardsDropClicked();
    void onDropConfirmed();
    void onCardsShowClicked();
    void onShowConfirmed();
    /// Tells the player to select a card, if they have not.
    bool checkSelection();
    void showMeldPreview(const rules::CardGroups& groups);
    void hideMeldPreview();
    void onMeldPreviewResponse(bool isConfirmed);
    void onMeldRequest();

    TableAlerts::DialogId _showQuestion = 0;
    bool _isPickingArmed = true;
    bool _isShowPending = false;
    bool _isDeclarePending = false;
};

} // namespace rummy::table
