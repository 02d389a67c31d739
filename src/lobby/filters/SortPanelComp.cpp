/*
 * Shows the lobby's filter icon and the sheet that it opens. `createView` must run first, as the
 * other methods use its sprites. A change of tab replaces the button group, and each new group or
 * tap goes through `publishSelection`, which stores the selection in the app model and then raises
 * the apply event. The sheet is drawn only while it is open, yet filters apply while it is closed
 * too, since the group knows its selection undrawn.
 */
#include "lobby/filters/SortPanelComp.h"

#include "core/Global.h"
#include "lobby/Widgets.h"
#include "lobby/filters/SortButtonsGroup.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "platform/display/DropShadow.h"

namespace rummy::lobby {

using core::Global;
using model::AppUIEvent;
using model::QVAppModel;
using platform::TouchEvent;
using ui::ThemeProps;

namespace {

constexpr double ICON_INSET = 34;
constexpr double SHEET_TOP = 84;
constexpr double MARGIN = 28;
constexpr double TITLE_HEIGHT = 68;
constexpr double FOOTER_HEIGHT = 88;

/// The configuration's panels are known by their position: pool, points, other sub-tabs, tournaments.
model::SortPanelVO panelFor(model::LobbyTab place) {
    const bool isTableTab = place.tab == model::CASH_TAB || place.tab == model::PLAY_CHIPS_TAB;
    const bool hasOwnPanel = place.subTab == model::POOL_SUB_TAB || place.subTab == model::POINTS_SUB_TAB;
    // Outside the two table tabs the panel is number 3. Within them, pool and points take the one
    // at their sub-tab's number less 1, and any other sub-tab takes 2.
    const int index = !isTableTab ? 3 : hasOwnPanel ? place.subTab - 1 : 2;
    const auto& panels = QVAppModel::getInstance().sortData;
    // A configuration with fewer panels gives an empty one, and so a group without buttons or
    // filters.
    return index < std::ssize(panels) ? panels[index] : model::SortPanelVO{};
}

} // namespace

void SortPanelComp::createView() {
    // Added before the icon, which therefore lies above the shade and can still be tapped to close
    // the sheet.
    _overlay = &add<Sprite>();
    _overlay->setVisible(false);
    // Made 1 by 1 here; `layOut` stretches it over the screen.
    _shade = &_overlay->addChild(getFLRectSprite(1, 1, ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
    _shade->setAlpha(0.2);
    listen(*_shade, TouchEvent::TAP, [this] { setOpen(false); });
    _sheet = &_overlay->add<Sprite>();
    _sheet->setY(SHEET_TOP);

    _icon = &addIconButton(*this, "sortMenu", {}, 0.9);
    listen(*_icon, TouchEvent::TAP, [this] { setOpen(!_overlay->isVisible()); });
}

void SortPanelComp::layOut() {
    // Taking off this component's own `x` measures the place from the screen's edge, wherever the
    // component stands. The shade is moved back in the same way.
    _icon->setPosition(Global::fullWidth() - Global::PADDING - ICON_INSET - x(), 44);
    _shade->setPosition(-x(), -y());
    _shade->setSize(Global::fullWidth(), Global::fullHeight());
    drawSheet();
}

void SortPanelComp::updateHeaderForTabChange(model::LobbyTab place) {
    // Staying on the same sub-tab keeps the group and publishes nothing.
    if (_place && _place->tab == place.tab && _place->subTab == place.subTab)
        return;
    _place = place;
    if (_group)
        _group->removeFromParent();
    // Added to the overlay after the sheet, so the buttons lie above its white ground. `drawSheet`
    // can then empty the sheet without touching them.
    _group = &_overlay->add<SortButtonsGroup>(panelFor(place), place);
    _group->setPosition(MARGIN, SHEET_TOP + TITLE_HEIGHT);
    listen(*_group, AppUIEvent::SORT_SELECTION_CHANGE, [this] { publishSelection(); });
    drawSheet();
    publishSelection();
}

void SortPanelComp::clearFilters() {
    // Has to come before the group is rebuilt, as the new one reads its pressed buttons from this
    // memory.
    QVAppModel::getInstance().clientSortSelection = {};
    setOpen(false);
    // Forgetting the place gets past the check for an unchanged tab, so the same tab is built and
    // published afresh. Before the first tab there is nothing to rebuild.
    if (const std::optional<model::LobbyTab> place = std::exchange(_place, std::nullopt))
        updateHeaderForTabChange(*place);
}

void SortPanelComp::publishSelection() {
    // Stored before the event, so that listeners find the new selection in the model.
    QVAppModel::getInstance().selectedSortOptions = _group->getSelectedOptions();
    dispatch(AppUIEvent::SORT_PANEL_SELECTION_APPLY);
}

void SortPanelComp::setOpen(bool isOpen) {
    _overlay->setVisible(isOpen);
    drawSheet();
}

void SortPanelComp::drawSheet() {
    // A closed sheet is left as it was and drawn on the next opening. Closing therefore does not
    // remove the "done" button while its own tap is being handled.
    if (!_overlay->isVisible() || !_group)
        return;
    const double width = Global::fullWidth();
    // Laying out the group also draws its buttons. Two rows make 68 + 144 + 88 = 300, and the
    // button below then starts at 220.
    const double height = TITLE_HEIGHT + _group->layOut(width - 2 * MARGIN) + FOOTER_HEIGHT;

    _sheet->removeChildren();
    _sheet->add<platform::DropShadow>(platform::Rect{0, 0, width, height});
    _sheet->addChild(getFLRectSprite(width, height, ThemeProps::WHITE_COLOR));
    _sheet->addChild(getLabel(ui::textStyle("LobbyTablesCount.FilterText"))).setPosition(MARGIN, 12);

    Button& done = _sheet->addChild(makeJoinButton(ui::textStyle("LobbyTablesCount.SortResultText")));
    done.setPosition((width - done.width()) / 2, height - FOOTER_HEIGHT + 8);
    listen(done, TouchEvent::TAP, [this] { setOpen(false); });
}

} // namespace rummy::lobby
