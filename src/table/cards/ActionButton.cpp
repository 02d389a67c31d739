/*
 * Builds a text button in the theme's join colours and lays a gloss over it.
 */
#include "table/cards/ActionButton.h"

#include "ui/Layout.h"
#include "ui/QVSprite.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

platform::Owned<platform::Button> makeActionButton(const std::string& caption, platform::Size size) {
    auto button = ui::QVSprite::getFlTextRectButton(
        size.width, size.height, ui::ThemeProps::JOIN_BUTTON_COLOR, ui::ThemeProps::JOIN_BUTTON_OVER_COLOR,
        ui::textStyle("General.Info", caption));
    // The gloss has the button's own size, so it covers the whole face, and as a child it moves
    // with the button.
    button->addChild(
        ui::QVSprite::getRoundedRect(size.width, size.height, ui::ThemeProps::WHITE_COLOR, "buttonGloss"));
    return button;
}

} // namespace rummy::table
