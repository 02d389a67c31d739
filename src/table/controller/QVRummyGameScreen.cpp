/*
 * Turns what the connection reports into reactions of the table's parts. createView() builds these
 * parts, and since the other methods use them unchecked, it has to run before any of them. A
 * stored message goes to the game flow, then the signs of reconnecting and waiting are taken down;
 * errors and reconnects go to the connection topic.
 */
#include "table/controller/QVRummyGameScreen.h"

#include "core/Formatter.h"
#include "core/Guarded.h"
#include "core/Text.h"
#include "model/events/AppUIEvent.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/GameInfoBar.h"
#include "table/seats/OnTableDisplayComp.h"
#include "ui/alerts/AlertWindow.h"

namespace rummy::table {

using model::AppUIEvent;

QVRummyGameScreen::QVRummyGameScreen(model::JoinedTableVO table) : QVRummyGame(std::move(table)) {}

QVRummyGameScreen::~QVRummyGameScreen() = default;

void QVRummyGameScreen::createView() {
    _parts = platform::makeOwned<TableParts>(*this);
    // The flow reaches its sibling topics through the parts, so this waits until _parts is set.
    _parts->flow->updateGameSummaryBtnState();
}

void QVRummyGameScreen::createGame() {
    QVRummyGame::createGame();
    if (_parts->tourney)
        _parts->tourney->showStateAndLevel();
}

TableLeaving& QVRummyGameScreen::leaving() {
    return *_parts->leaving;
}

TableWindows& QVRummyGameScreen::windows() {
    return *_parts->windows;
}

TourneyTable* QVRummyGameScreen::tourney() {
    return _parts->tourney.get();
}

const platform::DisplayObject& QVRummyGameScreen::alert() const {
    return _parts->views.alert;
}

void QVRummyGameScreen::onOrientationChange() {
    _parts->alerts->layOut();
}

void QVRummyGameScreen::updateOrientations() {
    _parts->views.cards.updateOrientation();
}

void QVRummyGameScreen::updateGameBetVisibility(bool isVisible) {
    _parts->views.infoBar.updateGameBetVisibility(isVisible);
}

void QVRummyGameScreen::netConnectivity(bool isReachable) {
    _parts->connection->netConnectivity(isReachable);
}

void QVRummyGameScreen::onGameSocketReconnecting() {
    _parts->connection->onGameSocketReconnecting();
}

void QVRummyGameScreen::onGameSocketMessage(const std::string& messageClass) {
    // Whatever goes wrong in the reaction, the player must not be left behind an overlay.
    core::guarded("QVRummyGame", messageClass, [&] { _parts->flow->react(messageClass); });
    _parts->connection->hideReconnectingMess();
    // This tests a state, not the message class: as long as the player holds a picked card, each
    // announced message calls pickApproved() again, so it has to bear repetition.
    if (gameMessageModel().game().turnVO.isCardPicked)
        _parts->moves->pickApproved();
    // Any announced message lifts the overlay, not just the answer to the request that raised it.
    dispatch(AppUIEvent::HIDE_MESSAGE_WAITING_SCREEN);
}

void QVRummyGameScreen::onGameSocketError() {
    // An error ends the wait too; otherwise the overlay would stay until the next announced
    // message.
    dispatch(AppUIEvent::HIDE_MESSAGE_WAITING_SCREEN);
    _parts->connection->onGameSocketError();
}

void QVRummyGameScreen::handlePlayerLeft(const std::vector<std::string>& aliases) {
    if (gameMessageModel().isMultiWinnerTourney)
        return;
    // The aliases fill a single parameter of the text: "p1" and "p2" go in as "p1,p2".
    _parts->views.ticker.showInfoText(
        core::Formatter::parseTickerMessage(ui::langText("PlayerLeftMessage"), {core::join(aliases, ",")}),
        true);
}

} // namespace rummy::table
