/*
 * Turns taps in the card area and the meld preview into requests dispatched on the table, with a
 * Yes/No dialog first for a drop and a show. Flags remember what still awaits an answer: a tap on
 * a pile disarms picking until pickApproved, while a pending show or declare lasts until
 * onShowPlaced, endDeclare or a refusal clears it. Since an answer may come long after its
 * question, the handlers check the turn or the selection again before they send anything.
 */
#include "table/controller/topics/PlayerMoves.h"

#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/cards/MeldPreviewComp.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/OnTableDisplayComp.h"

namespace rummy::table {

using model::GameUIEvent;
using model::Pile;

PlayerMoves::PlayerMoves(TableParts& parts) : TableTopic(parts) {
    TableCardsView& cards = _views.cards;
    // Both piles share one handler, which tells them apart by the Pile that the event carries.
    for (const auto& tap : {GameUIEvent::USER_PICKED_OPEN_DECK, GameUIEvent::USER_PICKED_CLOSE_DECK})
        listen(cards, tap, [this](Pile pile) { onCardPickedClick(pile); });
    listen(cards, GameUIEvent::CARDS_DROP_CLICKED, [this] { onCardsDropClicked(); });
    listen(cards, GameUIEvent::CARDS_SHOW_CLICKED, [this] { onCardsShowClicked(); });
    listen(cards, GameUIEvent::DISPLAY_MELD_COMPONENT,
           [this](const rules::CardGroups& groups) { showMeldPreview(groups); });
    listen(cards, GameUIEvent::REQUEST_MELD_CARDS, [this] { onMeldRequest(); });
    listen(_views.meldPreview, GameUIEvent::MELD_PREVIEW_BUTTON_CLICKED,
           [this](bool isConfirmed) { onMeldPreviewResponse(isConfirmed); });
}

void PlayerMoves::onRefusal() {
    pickApproved();
    _game.pickCardVO.isPickCardRequestSent = false;
    _views.cards.enableSortButton();
    _views.cards.returnOfferedCard();
    // The flag is cleared as it is read, so a second refusal leaves the show button and the
    // declared hand alone.
    if (std::exchange(_isShowPending, false))
        _views.cards.setShowSelected(false);
    if (std::exchange(_isDeclarePending, false)) {
        _views.cards.returnDeclaredHand();
        _views.ticker.showInfoText(ui::langText("DeclareMessage"));
    }
}

void PlayerMoves::endDeclare() {
    _isDeclarePending = false;
    hideMeldPreview();
}

void PlayerMoves::onCardPickedClick(Pile pile) {
    // The first tap uses up the permission, so a quick second tap on either pile sends no second
    // request.
    if (!std::exchange(_isPickingArmed, false))
        return;
    if (_game.turnVO.isCardPicked) {
        _views.ticker.showInfoText(ui::langText("CardPickedInfo"), true);
        logTable("The card of this turn is already picked");
        return;
    }
    _views.cards.disableSortButton();
    _table.dispatch(pile == Pile::Closed ? GameUIEvent::SEND_PICK_CLOSE_DECK
                                         : GameUIEvent::SEND_PICK_OPEN_DECK);
}

void PlayerMoves::onCardsDropClicked() {
    // Tapping a drop button that is already selected takes the selection back without a question.
    if (_views.cards.getDropButtonState())
        _views.cards.showDropSelected(false);
    else
        _parts.alerts->ask(ui::langText(_views.cards.getIsMyTurn() ? "DropConfirm" : "AdvDropConfirm"),
                           [this] { onDropConfirmed(); });
    logTable("Player Clicked on Drop : confirmation window shown to user");
}

/// The turn may have come or gone while the question was open.
void PlayerMoves::onDropConfirmed() {
    // The turn is read anew: a drop agreed to in advance goes out at once if the turn has begun
    // meanwhile, and otherwise only marks the button.
    if (_views.cards.getIsMyTurn()) {
        logTable("Player confirmed Drop Message");
        _table.dispatch(GameUIEvent::DROP_CARDS);
    } else {
        logTable("Not ur turn");
        _views.cards.showDropSelected(true);
    }
}

void PlayerMoves::onCardsShowClicked() {
    if (checkSelection())
        _showQuestion = _parts.alerts->ask(ui::langText("ShowConfirm"), [this] { onShowConfirmed(); });
}

void PlayerMoves::followTurn() {
    // The id limits this to the show question, so a newer dialog that has replaced it stays open.
    if (!isOwn(_game.turnVO.playerId) || !isInState(rules::RummyEnums::STATE_PLAY))
        _parts.alerts->hide(_showQuestion);
}

void PlayerMoves::onShowConfirmed() {
    // The server may have played the turn while the question was open.
    if (!checkSelection())
        return;
    // Read at the moment of "Yes", so a card selected while the question was open is the one sent.
    const rules::CardId card = _views.cards.getSelectedCardValue();
    // Set before the dispatch, so that a refusal finds the show pending however soon it comes.
    _isShowPending = true;
    _views.cards.setShowSelected(true);
    _table.dispatch(GameUIEvent::SHOW_CARDS, card);
}

bool PlayerMoves::checkSelection() {
    const bool hasSelection = !_views.cards.getSelectedCardValue().isEmpty();
    if (!hasSelection)
        _views.ticker.showInfoText(ui::langText("ShowInstruction"));
    return hasSelection;
}

void PlayerMoves::showMeldPreview(const rules::CardGroups& groups) {
    _views.meldPreview.bringToFront();
    _views.meldPreview.showMeldCards(groups);
}

void PlayerMoves::hideMeldPreview() {
    _views.meldPreview.clearCards();
    _views.meldPreview.setVisible(false);
}

void PlayerMoves::onMeldPreviewResponse(bool isConfirmed) {
    hideMeldPreview();
    if (isConfirmed)
        _views.cards.onMeldPreviewResponse();
}

void PlayerMoves::onMeldRequest() {
    // From here until endDeclare, a refusal gives the hand back to the player and asks for the
    // declare again.
    _isDeclarePending = true;
    _views.seats.stopTimer();
    _views.ticker.cleanUp();
}

} // namespace rummy::table
