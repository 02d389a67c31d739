/*
 * Shows a modal panel with a waiting text; the constructor sets up the panel, and showInfo() puts
 * the text into it.
 */
#include "lobby/forms/LocationBlockerComp.h"

#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::lobby {

using ui::ThemeProps;

LocationBlockerComp::LocationBlockerComp()
    : ModalPanel({600, 229}, "Responsible Gaming!!", ThemeProps::getThemeColor(ThemeProps::BG_COLOR), 0.5) {}

void LocationBlockerComp::showInfo() {
    addText(ui::textStyle("Forms.Text", "Validating your location. Please wait..."), {20, 100, 560, 70});
}

} // namespace rummy::lobby
