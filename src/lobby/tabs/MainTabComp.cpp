/*
 * Draws the lobby's two rows of tabs and the switch between grid and list, and keeps the selection
 * in `_selected`. A tab reports its number; `select` then stores the new place, rebuilds the
 * sub-tabs if the main tab changed, restyles the buttons and announces the place. Numbers start at
 * 1 and follow the order of `_tabData`. The strips are created 1 unit wide, and `reposition`
 * stretches them.
 */
#include "lobby/tabs/MainTabComp.h"

#include "core/Global.h"
#include "core/Text.h"
#include "lobby/Widgets.h"
#include "lobby/tabs/TabButtons.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"

namespace rummy::lobby {

using core::Global;
using model::AppUIEvent;
using model::LobbyViewType;
using model::QVAppModel;
using ui::ThemeProps;

namespace {

constexpr double SUB_STRIP_Y = 90;
constexpr double SUB_STRIP_HEIGHT = 60;
constexpr double SUB_TAB_INSET = 5;
constexpr double TOGGLE_INSET = 34;

ui::Color selectedColor() {
    return ThemeProps::isKesto() ? ThemeProps::VEVOVAZIDO_HIGLIGHTCOLOR
                                 : ThemeProps::getThemeColor(ThemeProps::PRIMARY_COLOR);
}

} // namespace

void MainTabComp::createView() {
    // Read first, because `createSubTabs` picks its entries by the selected tab.
    _selected = {QVAppModel::getInstance().selectedTab, QVAppModel::getInstance().selectedSubTab};

    _mainStrip = &addChild(getFLRectSprite(
        1, 80, ThemeProps::isKesto() ? ThemeProps::VEVOVAZIDO_LHEADER : ThemeProps::BLACK_COLOR));
    _mainStrip->setPosition(Global::PADDING, 2);
    createMainTabs();

    _subStrip = &addChild(
        getFLRectSprite(1, SUB_STRIP_HEIGHT, ThemeProps::getThemeColor(ThemeProps::SUBTABBG_COLOR)));
    _subStrip->setPosition(Global::PADDING, SUB_STRIP_Y);
    _subTabRow = &add<platform::ScrollContainer>(platform::Size{1, SubTabButton::HEIGHT},
                                                 platform::Direction::Horizontal);
    _subTabRow->setPosition(Global::PADDING + SUB_TAB_INSET, SUB_STRIP_Y + 2);
    listen(*_subTabRow, AppUIEvent::TAB_BUTTON_CLICKED, [this](int subTab) {
        // A tap on the open sub-tab is ignored. Any other keeps the tab number, so `select` does
        // not rebuild this row while one of its buttons is handling the tap.
        if (subTab != _selected.subTab)
            select({_selected.tab, subTab});
    });
    createSubTabs();
    createToggle();

    // These two calls use the switch and the strips, so they come after the parts are built.
    updateView();
    reposition();
}

void MainTabComp::createMainTabs() {
    for (int number = 1; const model::TabVO& tab : _tabData) {
        auto& button = add<MainTabButton>(core::toUpper(tab.tabName), number, selectedColor());
        // The third tab sits at 20 + 180 * 2 = 380. A chip build puts them all at 20 and shows
        // just one, which keeps its number and so its place in `_tabData`.
        button.setPosition(20 + (Global::isChipBuild() ? 0 : UnderlinedTab::WIDTH * (number - 1)), 10);
        button.setVisible(!Global::isChipBuild() || number == model::PLAY_CHIPS_TAB);
        listen(button, AppUIEvent::TAB_BUTTON_CLICKED, [this](int pressed) {
            if (pressed != _selected.tab)
                select({pressed, 1});
        });
        _mainTabs.push_back(&button);
        ++number;
    }
}

void MainTabComp::createSubTabs() {
    // `_subTabs` points at the row's children, so both are emptied together; a selected number
    // outside `_tabData` then leaves the strip empty.
    _subTabs.clear();
    _subTabRow->content().removeChildren();
    if (_selected.tab < 1 || _selected.tab > std::ssize(_tabData))
        return;
    for (int number = 1; const std::string& name : _tabData[_selected.tab - 1].subTabs) {
        auto& button = _subTabRow->content().add<SubTabButton>(name, number, selectedColor());
        button.setX((UnderlinedTab::WIDTH + 1) * (number - 1));
        // That skin's blue and magenta captions cannot be read on its grey strip.
        if (ThemeProps::isKesto())
            button.addChildAt(getRoundedRect(UnderlinedTab::WIDTH - 4, 46, ThemeProps::VEVOVAZIDO_LHEADER), 0)
                .setPosition(2, 5);
        _subTabs.push_back(&button);
        ++number;
    }
    _subTabRow->scrollTo(0);
}

void MainTabComp::createToggle() {
    QVAppModel::getInstance().lobbyViewType = LobbyViewType::Grid;
    _toggle = &addChild(getNewUISingleStateToggleButton("listmenu"));
    _toggle->setDefaultSkin(getNewAppUIImage("gridmenu"));
    _toggle->centerPivot();
    _toggle->setTouchMargin(8);
    listen(*_toggle, platform::TouchEvent::TAP, [this] {
        QVAppModel::getInstance().lobbyViewType =
            _toggle->isSelected() ? LobbyViewType::List : LobbyViewType::Grid;
        dispatch(AppUIEvent::LOBBY_TYPE_SELECTION_CHANGE);
    });
}

void MainTabComp::reposition() {
    _mainStrip->setWidth(contentWidth());
    _subStrip->setWidth(contentWidth());
    _subTabRow->setWidth(contentWidth() - 2 * SUB_TAB_INSET);
    // The pivot is centred, so this is the switch's middle: 34 in from the right end, at y 90 + 30
    // = 120.
    _toggle->setPosition(Global::PADDING + contentWidth() - TOGGLE_INSET, SUB_STRIP_Y + SUB_STRIP_HEIGHT / 2);
}

void MainTabComp::select(model::LobbyTab place) {
    // `exchange` stores the new place and hands back the old one, so old tab is compared with new.
    // Fresh sub-tabs start unselected, and `updateView` marks the right one.
    if (std::exchange(_selected, place).tab != place.tab)
        createSubTabs();
    updateView();
    dispatch(AppUIEvent::LOBBY_TAB_CLICKED, place);
}

void MainTabComp::updateView() {
    _toggle->setVisible(_selected.tab != model::TOURNAMENTS_TAB);
    for (UnderlinedTab* button : _mainTabs)
        button->setSelected(button->btnIndex() == _selected.tab);
    for (UnderlinedTab* button : _subTabs)
        button->setSelected(button->btnIndex() == _selected.subTab);
}

} // namespace rummy::lobby
