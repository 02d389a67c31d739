/*
 * Opens, refreshes and closes the windows that lie over a table. The constructor ties some of them
 * to events from the table, the buy-in window, the summary and the seats, while the public methods
 * are for callers that follow the title bar, the wallet and the game. The refill flag links
 * several of these paths: a sent refill request raises it, and a sufficient locked amount, a
 * refusal or the loss of the seat lowers it. When the seat is lost with the flag still up, the
 * player gets an alert.
 */
#include "table/controller/topics/TableWindows.h"

#include "core/Formatter.h"
#include "core/Numbers.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/TableChrome.h"
#include "table/windows/BuyInWindow.h"
#include "table/windows/GameSummary.h"
#include "table/windows/ReportOnPlayer.h"
#include "table/windows/Scoreboard.h"
#include "table/windows/SplitWindow.h"
#include "table/windows/WinnerWindow.h"
#include "ui/Layout.h"

namespace rummy::table {

using model::GameUIEvent;
using rules::RummyEnums;

TableWindows::TableWindows(TableParts& parts) : TableTopic(parts) {
    listen(_table, GameUIEvent::SHOW_USER_BUYIN,
           [this](const model::BuyInPrompt& prompt) { showBuyIn(prompt); });
    listen(_views.buyIn, GameUIEvent::SEND_REFILL_REQUEST, [this] { _isRefillOnItsWay = true; });
    listen(_views.summary, GameUIEvent::SPLIT_CLICKED, [this] { showSplit(); });
    listen(_views.summary, GameUIEvent::REJOIN_CLICKED, [this] { onRejoinClicked(); });
    listen(_views.seats, GameUIEvent::SHOW_DISCARD_PANEL,
           [this](const std::string& playerId, const platform::EventRoute& route) {
               showDiscardPanel(playerId, route.target);
           });
}

void TableWindows::toggleScoreBoard() {
    // The board is refreshed just before it opens; hiding it, or leaving it open, reads nothing
    // anew from here.
    if (!_views.scoreboard.isVisible())
        _views.scoreboard.update();
    _views.scoreboard.setVisible(!_views.scoreboard.isVisible());
}

void TableWindows::showGameSummaryWin() {
    // A second call while the summary is open closes it, so the same button serves both ways.
    if (_views.summary.isVisible())
        return _views.summary.hide();
    _views.summary.update(true);
    _views.summary.show();
}

void TableWindows::showReportOnPlayer() {
    if (_views.watchMode.isVisible())
        return _parts.alerts->showGameAlert("In watch mode, you cannot report on player.");
    _views.reportOnPlayer.update();
    _views.reportOnPlayer.show();
}

void TableWindows::hideReportOnPlayer() {
    _views.reportOnPlayer.updatePlayersReported();
    _views.reportOnPlayer.hide();
}

void TableWindows::updateReportOnPlayerAlert() {
    _views.reportOnPlayer.updateAlert();
}

void TableWindows::onWalletUpdate() {
    _views.buyIn.updateBalance();
}

void TableWindows::followSeats() {
    if (_views.reportOnPlayer.isVisible())
        _views.reportOnPlayer.update();
    const model::SeatDetailVO* seat = _game.seatsVO.find(model::QVAppModel::alias());
    // Without a seat there is nothing to refill, so the window goes first and the alert about a
    // request still under way follows.
    if (!seat) {
        closeRefill();
        reportRefillNotTaken();
    } else if (seat->lockedAmount.amount >= _game.tableConfigVO.minimumLockAmount.amount) {
        // The locked amount has reached the table's minimum, so the request counts as fulfilled.
        // With a minimum of 80, a seat holding 80 lowers the flag and one holding 79 leaves it up.
        _isRefillOnItsWay = false;
    }
}

void TableWindows::followStand() {
    if (!isOwn(_game.standVO.playerID))
        return;
    closeRefill();
    reportRefillNotTaken();
}

void TableWindows::reportRefillNotTaken() {
    // Reading and lowering the flag in one step gives one alert per request, even when
    // followStand() and followSeats() both notice the same lost seat.
    if (std::exchange(_isRefillOnItsWay, false))
        _parts.alerts->showGameAlert(ui::langText("RefillNotTaken"));
}

void TableWindows::closeRefill() {
    // A first buy-in shares this window and has to stay open, hence the check of the purpose.
    if (_views.buyIn.purpose() == model::BuyInPurpose::Refill)
        _views.buyIn.hide();
}

void TableWindows::showBuyIn(const model::BuyInPrompt& prompt) {
    _views.buyIn.updateData(prompt);
    _views.buyIn.show();
}

void TableWindows::handleSplit() {
    if (isInState(RummyEnums::STATE_SCORE))
        showSplit();
}

void TableWindows::showSplit() {
    _views.split.update();
    _views.split.show();
}

void TableWindows::onRejoinClicked() {
    const std::string score = core::numberText(_game.scoreVO.rejoinScore);
    // The rejoin types are read when the callback runs, not when the question is put.
    _parts.alerts->ask(core::Formatter::parseTickerMessage(ui::langText("Rejoin"), {score}), [this] {
        _table.dispatch(GameUIEvent::REJOIN_ACCEPTED, _game.tableConfigVO.rejoinTypes);
    });
}

void TableWindows::closeOutdatedResults() {
    // The later the state, the more is closed: the winner state keeps everything, the score state
    // closes the winners, and other states close the split too. The summary then stays open for
    // somebody who is not playing, until the table waits.
    if (isInState(RummyEnums::STATE_WINNER))
        return;
    _views.winners.hide();
    if (isInState(RummyEnums::STATE_SCORE))
        return;
    _views.split.hide();
    if (_game.gameInfoVO.isPlayerActive || isInState(RummyEnums::STATE_WAITING))
        _views.summary.hide();
}

void TableWindows::handleOtherWindows() {
    if (isOwn(_game.turnVO.playerId) || isInState(RummyEnums::STATE_SHOW) ||
        isInState(RummyEnums::STATE_RESHUFFLE)) {
        _views.scoreboard.setVisible(false);
        _views.summary.setVisible(false);
    }
}

void TableWindows::showDiscardPanel(const std::string& playerId, platform::EventDispatcher& seatView) {
    // The event's target has to be a display object, since a failed cast to a reference throws
    // std::bad_cast.
    _views.cards.showDiscardPanel(playerId, model::QVAppModel::getSeatNo(playerId, _game.seatsVO),
                                  dynamic_cast<platform::DisplayObject&>(seatView));
}

} // namespace rummy::table
