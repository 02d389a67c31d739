/*
 * Builds the sliding menu from configuration items: a stack of entries over a background, with a
 * faded logo near the bottom. Items that the build or platform does not offer are dropped during
 * construction, and the remaining ones close up. Each entry reports its tap as an event with its
 * button id. The panel's height is known only to layOut(), which must run before the background
 * and logo have their final places.
 */
#include "lobby/menu/SlideMenu.h"

#include "core/Global.h"
#include "core/Text.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/DropShadow.h"

namespace rummy::lobby {

using core::Global;
using ui::ThemeProps;

namespace {

constexpr double ENTRY_STEP = 70;
constexpr double ENTRY_HEIGHT = 60;
constexpr double ICON_X = 40;
constexpr double TOUCH_WIDTH = 320;
constexpr double LOGO_MARGIN = 180;

// Only "Cashier" depends on the build: it is left out of the chip build and on iOS.
bool isOffered(const core::Xml& item) {
    return item.attribute("name") != "Cashier" || !(Global::isChipBuild() || Global::isIos());
}

} // namespace

MenuButtonItem::MenuButtonItem(const core::Xml& item)
    : _buttonId(item.attribute("id")), _arrLabels(core::split(item.attribute("arrLabels"), '|')) {
    _button = &addChild(getTransparentButton(TOUCH_WIDTH, ENTRY_HEIGHT));
    _button->setX(ICON_X);
    listen(*_button, platform::TouchEvent::TAP, [this] { onTap(); });

    // The glow is 352 wide and starts at -16, so it reaches 16 beyond the touch area on both
    // sides. It is the skin of the pressed state only.
    auto glow = getRoundedRect(TOUCH_WIDTH + 32, ENTRY_HEIGHT, ThemeProps::WHITE_COLOR);
    glow->setX(-16);
    glow->setAlpha(0.15);
    _button->setSkin(platform::ButtonState::Down, std::move(glow));

    Image& icon = _button->addChild(getNewAppUIImage(item.attribute("icon")));
    icon.setY((ENTRY_HEIGHT - icon.height()) / 2);
    _label = &addChild(getLabel(ui::textStyle("MenuButtons.Button", item.attribute("name"))));
    _label->setY(_label->y() - 5);
}

// The alpha dims the whole entry, icon and label included, to show that it takes no taps.
void MenuButtonItem::setEnabled(bool enabled) {
    _button->setEnabled(enabled);
    setAlpha(enabled ? 1 : 0.4);
}

// With labels "A|B", a tap while the flag is set shows "A", and otherwise "B": the caption that
// fits the flag after its flip. An entry with fewer than two labels keeps its name.
void MenuButtonItem::onTap() {
    // The router flips the flag only afterwards.
    if (_arrLabels.size() >= 2)
        _label->setText(_arrLabels[Global::IS_VISIBLE_BET_DETAILS ? 0 : 1]);
    dispatch(model::GameUIEvent::MENU_BUTTON_CLICKED, _buttonId);
}

SlideMenu::SlideMenu(const std::vector<core::Xml>& items) {
    // Parts added later are drawn above earlier ones, so the shadow comes first and the entries
    // last.
    _shadow = &add<platform::DropShadow>();
    _background = &addChild(getFLRectSprite(WIDTH, 1,
                                            ThemeProps::isKesto()
                                                ? ThemeProps::MENU_BG_COL
                                                : ThemeProps::getThemeColor(ThemeProps::SUBTABBG_COLOR)));
    _logo = &addChild(getNewAppUIImage("logo"));
    _logo->setScale(0.8);
    _logo->setAlpha(0.3);
    setBlackAndWhite(*_logo, true);

    for (const core::Xml& item : items) {
        if (!isOffered(item))
            continue;
        // Counts the entries kept so far, not the items read, so a dropped item leaves no gap. The
        // third entry has its top at 140, its button at 145 and the line under it at 210.
        const double top = ENTRY_STEP * static_cast<double>(_entries.size());
        _entries.push_back(&add<MenuButtonItem>(item));
        _entries.back()->setY(top + (ENTRY_STEP - ENTRY_HEIGHT) / 2);

        Sprite& rule = addChild(getFLRectSprite(WIDTH - 2 * ICON_X, 1, ThemeProps::WHITE_COLOR));
        rule.setPosition(ICON_X, top + ENTRY_STEP);
        rule.setAlpha(0.15);
    }
}

// Without a running game there is nothing to go back to, so a count of 0 disables that entry; the
// others are left as they are.
void SlideMenu::checkMenuStatus(std::size_t gamesCount) {
    for (MenuButtonItem* entry : _entries)
        if (entry->buttonId() == "backtogame")
            entry->setEnabled(gamesCount > 0);
}

void SlideMenu::layOut(double height) {
    _shadow->setPanel({0, 0, WIDTH, height});
    _background->setHeight(height);
    // The logo's lower edge stays 180 above the panel's. In a panel 800 high, a logo 100 high
    // stands at 520: it shows over seven entries, which end at 490, but not over eight, which end
    // at 560.
    _logo->setPosition((WIDTH - _logo->width()) / 2, height - LOGO_MARGIN - _logo->height());
    // Over a table the panel is so low that the logo's lettering would lie behind the entries'.
    _logo->setVisible(_logo->y() >= ENTRY_STEP * static_cast<double>(_entries.size()));
}

} // namespace rummy::lobby
