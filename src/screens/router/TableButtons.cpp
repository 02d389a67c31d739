/*
 * Turns a click on a title-bar button into a call on the current table's screen, on the router's
 * table list or on the sound manager. The table is looked up at each click, so a switch of tables
 * needs no new listener.
 */
#include "screens/router/TableButtons.h"

#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/TitleButton.h"
#include "table/controller/QVRummyGameScreen.h"
#include "table/controller/topics/TableLeaving.h"
#include "table/controller/topics/TableWindows.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::screens {

using table::QVRummyGameScreen;

TableButtons::TableButtons(Router& router) : Topic(router) {
    listen(_mediator, model::AppUIEvent::TITLE_BUTTON_CLICKED, [this](int id) {
        // The test comes before the switch, so without a table even the sound button is ignored.
        if (QVRummyGameScreen* screen = _router.tables->current())
            onTitleButtonClicked(id, *screen);
    });
}

void TableButtons::onTitleButtonClicked(int id, QVRummyGameScreen& screen) {
    // An id without a case here does nothing.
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

} // namespace rummy::screens
