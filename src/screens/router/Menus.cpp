#include "screens/router/Menus.h"

#include "core/Global.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/AboutUsScreen.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::screens {

using model::AppUIEvent;

Menus::Menus(Router& router) : Topic(router) {
    _entries = {
        {"aboutus", [this] { showAboutUs(); }},
        {"backtolobby", [this] { _router.tables->handleBackToLobby(); }},
        {"cashier", [this] { _router.pages->showCashier(); }},
        {"compactView", [this] { toggleCompactView(); }},
        {"logout", [this] { _router.session->requestLogOut(); }},
        {"orientation", [this] { _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, true); }},
        {"sound", [] { ui::QVRummySoundManager::getInstance().toggleSound(); }},
    };
    listen(_mediator, model::GameUIEvent::MENU_BUTTON_CLICKED,
           [this](const std::string& id) { onMenuButtonClicked(id); });
}

void Menus::onMenuButtonClicked(const std::string& id) {
    if (const auto entry = _entries.find(id); entry != _entries.end())
        entry->second();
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
