#include "table/cards/ActionButton.h"

#include "ui/Layout.h"
#include "ui/QVSprite.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

platform::Owned<platform::Button> makeActionButton(const std::string& caption, platform::Size size) {
    return ui::QVSprite::getFlTextRectButton(size.width, size.height, ui::ThemeProps::JOIN_BUTTON_COLOR,
                                             ui::ThemeProps::JOIN_BUTTON_OVER_COLOR,
                                             ui::textStyle("General.Info", caption));
}

} // namespace rummy::table
