#include "screens/router/TableScreens.h"

#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/AppTitleBar.h"
#include "screens/views/LobbyScreen.h"

namespace rummy::screens {

using model::AppUIEvent;

TableScreens::TableScreens(Router& router) : Topic(router) {
    listen(_mediator, AppUIEvent::UPDATE_GAME_SUMMARY_BUTTON,
           [this](bool visible) { _views.titleBar.updateGameSummaryBtn(visible); });
    listen(_mediator, AppUIEvent::VISIBLE_GAME_SUMMARY_BUTTON,
           [this](bool visible) { _views.titleBar.hideGameSummaryBtn(visible); });
}

void TableScreens::handleBackToLobby() {
    _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, false);
    _views.titleBar.setIsGame(false);
    _views.titleBar.setVisible(false);
    _views.lobby.animateToView();
    for (ui::QVViewComp* screen : _gameScreensList)
        screen->setVisible(false);
}

void TableScreens::showMultipleTableAlert(const std::string& text) {
    _router.alerts->show(text, {{"Ok"}});
}

} // namespace rummy::screens
