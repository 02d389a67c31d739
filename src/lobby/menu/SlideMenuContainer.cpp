/*
 * Places the lobby's or the table's menu at one side of the canvas, below the top bar and above a
 * veil that fills the canvas and catches taps beside it. The menus are built on demand, kept in
 * `_panels`, and from then on just shown or hidden.
 */
#include "lobby/menu/SlideMenuContainer.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "lobby/menu/SlideMenu.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"

namespace rummy::lobby {

using core::Global;

namespace {

constexpr double RIGHT_SIDE_INSET = 388;

} // namespace

SlideMenuContainer::SlideMenuContainer(std::string menuType) : _menuType(std::move(menuType)) {
    setY(core::GameProps::TOPBAR_HEIGHT);
    hide();
}

void SlideMenuContainer::createView() {
    _veil = &addChild(getTransparentButton(1, 1));
    listen(*_veil, platform::TouchEvent::TAP,
           [this] { dispatch(model::GameUIEvent::SLIDE_MENU_CLOSE, _menuType); });
}

void SlideMenuContainer::show(Menu menu, std::size_t gamesCount) {
    // Every turn of the canvas closes the menu, so this is the only layout that it needs.
    _veil->setSize(Global::fullWidth(), Global::fullHeight());
    // The panel must exist before the loop below, which only toggles what `_panels` already holds.
    SlideMenu& shown = panelOf(menu);
    shown.setX(_menuType == "left" ? 0 : Global::fullWidth() - RIGHT_SIDE_INSET);
    shown.layOut(Global::fullHeight());
    shown.checkMenuStatus(gamesCount);
    for (const auto& [kind, panel] : _panels)
        panel->setVisible(kind == menu);
    setVisible(true);
}

SlideMenu& SlideMenuContainer::panelOf(Menu menu) {
    // A reference into the map: a first request inserts a null pointer, and the assignment below
    // fills that same slot, so a later request finds the panel built.
    SlideMenu*& panel = _panels[menu];
    if (!panel) {
        const core::Xml items = model::QVAppModel::getInstance()
                                    .appConfig.at("Game.RummyConfig")
                                    .child(menu == Menu::Lobby ? "LobbyMenu" : "GameMenu")
                                    .child(_menuType == "left" ? "LeftMenuItems" : "RightMenuItems");
        panel = &add<SlideMenu>(items.children("Item"));
    }
    return *panel;
}

} // namespace rummy::lobby
