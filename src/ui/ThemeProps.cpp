/*
 * Picks a colour table by skin and reads colours from it by position.
 */
#include "ui/ThemeProps.h"

#include "core/Global.h"

namespace rummy::ui {
namespace {

/// In the order of `ThemeProps::Key`.
const std::map<std::string_view, std::array<Color, 7>> APP_THEMES{
    {"green_theme", {0x021406, 0x0B572C, 0x2C7B38, 0x0E9524, 0xE9D72D, 0xFFE2A8, 0x161616}},
    {"red_theme", {0x680B0D, 0x5C0A0C, 0xB71317, 0xB71317, 0xE9D72D, 0xEB3D41, 0x161616}},
    {"kesto_theme", {0x161616, 0x161616, 0x807E7F, 0x276D32, 0xE9D72D, 0x77D887, 0x161616}},
};

} // namespace

void ThemeProps::createGameThemes() {
    const std::string& skin = core::Global::SKIN_ID;
    // A skin other than "fenwa" and "kesto" gets the green theme.
    SELECTED_THEME = skin == "fenwa" ? "red_theme" : skin == "kesto" ? "kesto_theme" : "green_theme";
}

Color ThemeProps::getThemeColor(Key key) {
    // Both lookups throw on a miss; the names that `createGameThemes` sets all have an entry.
    return APP_THEMES.at(SELECTED_THEME).at(key);
}

} // namespace rummy::ui
