#include "screens/router/Menus.h"

#include "core/Global.h"
#include "lobby/menu/SlideMenuContainer.h"
#include "lobby/popups/PlayerTablesComp.h"
#include "lobby/popups/UserDetailsComp.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/AboutUsScreen.h"
#include "screens/views/AppTitleBar.h"
#include "screens/views/LobbyScreen.h"
#include "screens/views/TitleButton.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::screens {

using model::AppUIEvent;

Menus::Menus(Router& router) : Topic(router) {
    _entries = {
        {"aboutus", [this] { showAboutUs(); }},
        {"backtolobby", [this] { _router.tables->handleBackToLobby(); }},
        {"cashier", [this] { _router.pages->showCashier(); }},
        {"compactView", [this] { toggleCompactView(); }},
        {"favorites", [this] { _views.lobby.showMyFavourites(); }},
        {"logout", [this] { _router.session->requestLogOut(); }},
        {"mytables", [this] { showMyTables(); }},
        {"orientation", [this] { _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, true); }},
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
    _views.aboutUs.bringToFront();
    _views.aboutUs.show();
}

void Menus::toggleCompactView() {
    core::Global::isCompactMode = !core::Global::isCompactMode;
    _mediator.dispatch(AppUIEvent::HANDLE_COMPACT_VIEW);
}

} // namespace rummy::screens
