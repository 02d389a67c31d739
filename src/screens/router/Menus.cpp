#include "screens/router/Menus.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "lobby/menu/SlideMenuContainer.h"
#include "lobby/popups/PlayerTablesComp.h"
#include "lobby/popups/UserDetailsComp.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/AboutUsScreen.h"
#include "screens/views/AppTitleBar.h"
#include "screens/views/LobbyScreen.h"
#include "screens/views/QVReportProbComp.h"
#include "screens/views/TitleButton.h"
#include "table/controller/QVRummyGameScreen.h"
#include "table/controller/topics/TableWindows.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::screens {

using core::Global;
using model::AppUIEvent;

Menus::Menus(Router& router) : Topic(router) {
    using Screen = table::QVRummyGameScreen;
    _entries = {
        {"aboutus", [this] { showAboutUs(); }},
        {"backtogame", [this] { _router.tables->handleBackToGame(); }},
        {"backtolobby", [this] { _router.tables->handleBackToLobby(); }},
        {"cashier", [this] { _router.pages->showCashier(); }},
        {"compactView", [this] { toggleCompactView(); }},
        {"favorites", [this] { _views.lobby.showMyFavourites(); }},
        {"hideCashDetails", atTable([](Screen& screen) {
             Global::IS_VISIBLE_BET_DETAILS = !Global::IS_VISIBLE_BET_DETAILS;
             screen.updateGameBetVisibility(Global::IS_VISIBLE_BET_DETAILS);
         })},
        {"logout", [this] { _router.session->requestLogOut(); }},
        {"mytables", [this] { showMyTables(); }},
        {"orientation", [this] { _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, true); }},
        {"reportaproblem", atTable([this](Screen& screen) { toggleReportProblem(screen); })},
        {"reportPlayer", atTable([](Screen& screen) { screen.windows().showReportOnPlayer(); })},
        {"scoreboard", atTable([](Screen& screen) { screen.windows().toggleScoreBoard(); })},
        {"sound", [] { ui::QVRummySoundManager::getInstance().toggleSound(); }},
        {"useraccounts", [this] { showUserAccounts(); }},
    };
    listen(_mediator, model::GameUIEvent::MENU_BUTTON_CLICKED,
           [this](const std::string& id) { onMenuButtonClicked(id); });
    listen(_mediator, model::GameUIEvent::SHOW_USER_ACCOUNT, [this] { showUserAccounts(); });
    listen(_views.slideMenu, model::GameUIEvent::SLIDE_MENU_CLOSE, [this] { _views.slideMenu.hide(); });
    listen(_views.lobby, AppUIEvent::MENU_CLICKED_FROM_LOBBYLIST, [this] { showLeftMenu(); });
    listen(_views.titleBar, AppUIEvent::TITLE_BUTTON_CLICKED, [this](int button) {
        if (button == TitleButton::MENU)
            showLeftMenu();
    });
}

void Menus::showLeftMenu() {
    using Menu = lobby::SlideMenuContainer::Menu;
    if (_views.slideMenu.isVisible())
        return _views.slideMenu.hide();
    _views.slideMenu.show(_views.titleBar.isGame() ? Menu::Game : Menu::Lobby, _router.tables->count());
    _views.slideMenu.bringToFront();
}

void Menus::onMenuButtonClicked(const std::string& id) {
    _views.slideMenu.hide();
    if (const auto entry = _entries.find(id); entry != _entries.end())
        entry->second();
}

void Menus::showMyTables() {
    _mediator.dispatch(AppUIEvent::GET_PLAYERTABLES_REQUEST);
    _views.myTables.show();
}

void Menus::showUserAccounts() {
    _views.account.show();
    _views.account.bringToFront();
}

void Menus::showAboutUs() {
    _views.aboutUs->bringToFront();
    _views.aboutUs->show();
}

platform::Callback Menus::atTable(std::function<void(table::QVRummyGameScreen&)> action) {
    return [this, action = std::move(action)] {
        if (table::QVRummyGameScreen* screen = _router.tables->current())
            action(*screen);
    };
}

void Menus::toggleReportProblem(table::QVRummyGameScreen& screen) {
    const model::RummyGameVO& game = screen.gameMessageModel().game();
    QVReportProbComp& form = *_views.reportProblem;
    form.update(screen.tableId(), core::parseInt(game.roundVO.roundId), core::parseInt(game.gameIdVO.gameId));
    form.bringToFront();
    form.show();
}

void Menus::toggleCompactView() {
    core::Global::isCompactMode = !core::Global::isCompactMode;
    _mediator.dispatch(AppUIEvent::HANDLE_COMPACT_VIEW);
}

} // namespace rummy::screens
