#include "screens/router/TableButtons.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/QVReportProbComp.h"
#include "screens/views/TitleButton.h"
#include "table/controller/QVRummyGameScreen.h"
#include "table/controller/topics/TableLeaving.h"
#include "table/controller/topics/TableWindows.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::screens {

using core::Global;
using table::QVRummyGameScreen;

TableButtons::TableButtons(Router& router) : Topic(router) {
    listen(_mediator, model::AppUIEvent::TITLE_BUTTON_CLICKED, [this](int id) {
        if (QVRummyGameScreen* screen = _router.tables->current())
            onTitleButtonClicked(id, *screen);
    });
    listen(_mediator, model::GameUIEvent::MENU_BUTTON_CLICKED, [this](const std::string& id) {
        if (QVRummyGameScreen* screen = _router.tables->current())
            onMenuButtonClicked(id, *screen);
    });
}

void TableButtons::onTitleButtonClicked(int id, QVRummyGameScreen& screen) {
    switch (id) {
    case TitleButton::SOUND:
        return ui::QVRummySoundManager::getInstance().toggleSound();
    case TitleButton::LEAVE_TABLE:
        return screen.leaving().onCloseGameTableClicked();
    case TitleButton::BACK_TO_LOBBY:
        return _router.tables->handleBackToLobby();
    case TitleButton::SCOREBOARD:
        return screen.windows().toggleScoreBoard();
    case TitleButton::REFRESH:
        return _router.tables->onRefreshGameTable(screen);
    case TitleButton::LAST_HAND:
        return screen.windows().showGameSummaryWin();
    case TitleButton::SWITCH_TABLE:
        return _router.tables->onGameNavigation(screen);
    }
}

void TableButtons::onMenuButtonClicked(const std::string& id, QVRummyGameScreen& screen) {
    if (id == "backtogame") {
        _router.tables->handleBackToGame();
    } else if (id == "scoreboard") {
        screen.windows().toggleScoreBoard();
    } else if (id == "reportaproblem") {
        toggleReportProblem(screen);
    } else if (id == "reportPlayer") {
        screen.windows().showReportOnPlayer();
    } else if (id == "hideCashDetails") {
        Global::IS_VISIBLE_BET_DETAILS = !Global::IS_VISIBLE_BET_DETAILS;
        screen.updateGameBetVisibility(Global::IS_VISIBLE_BET_DETAILS);
    }
}

void TableButtons::toggleReportProblem(QVRummyGameScreen& screen) {
    const model::RummyGameVO& game = screen.gameMessageModel().game();
    QVReportProbComp& form = _views.reportProblem;
    form.update(screen.tableId(), core::parseInt(game.roundVO.roundId), core::parseInt(game.gameIdVO.gameId));
    form.bringToFront();
    form.show();
}

} // namespace rummy::screens
