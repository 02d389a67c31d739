/*
 * Declares the palette: constants fixed at compile time, and keys whose colour depends on the
 * selected theme. `createGameThemes` is to run once the skin is known; until then a lookup reads
 * the green theme.
 */
#pragma once

#include "platform/display/ColorMatrix.h"

#include <string_view>

namespace rummy::ui {

using platform::Color;

/// Every named colour: the fixed ones that all skins share, and those of the skin's theme.
struct ThemeProps {
    // Everything here is static, so there is nothing to instantiate.
    ThemeProps() = delete;

    // Each value is an index into a theme's row: `SUBTABBG_COLOR` is 2, which gives 0xB71317 in
    // the red theme. A new key needs a colour at the same place in every row, and a longer array
    // type.
    enum Key {
        BG_COLOR,
        ALERT_WINDOW_HEADER_COLOR,
        SUBTABBG_COLOR,
        DECKCUTBG_COLOR,
        PRIMARY_COLOR,
        GAME_SUMMARY_WINNER_ROW_COLOR,
        AVATAR_COLOR,
    };

    /// Selects the theme of the skin `Global::SKIN_ID`.
    static void createGameThemes();
    static Color getThemeColor(Key key);

    // A view that owns no characters, so it must point at text that lives on, as string literals
    // do.
    static inline std::string_view SELECTED_THEME = "green_theme";

    // Red, green and blue take one byte each from the top: here 252, 169 and 39.
    static constexpr Color JOIN_BUTTON_COLOR = 0xFCA927;
    static constexpr Color JOIN_BUTTON_OVER_COLOR = 0xE9D72D;
    static constexpr Color LOGIN_BUTTON_COLOR = 0xD92234;
    static constexpr Color LOGIN_BUTTON_OVER_COLOR = 0xE35160;
    static constexpr Color LOGIN_INPUT_BOX_BG = 0xDEDEDE;
    static constexpr Color POSTIVE_BUT_UP_COLOR = 0xCCCCCC;
    static constexpr Color POSTIVE_BUT_OVER_COLOR = 0x666666;
    static constexpr Color BUTTON_TEXT_COLOR = 0x000000;
    static constexpr Color LIGHT_GRAY_COLOR = 0xE1E1E1;
    static constexpr Color BLACK_COLOR = 0x000000;
    static constexpr Color WHITE_COLOR = 0xFFFFFF;
    static constexpr Color TABLE_BOTTOM_COLOR = 0x843B1C;
    static constexpr Color RED_COLOR = 0xFF0000;
    static constexpr Color LIGHT_GREY = 0xCCCCCC;
    static constexpr Color BORDER_COLOR = 0x848484;
    static constexpr Color COMPACT_ITEM_HEADER = 0xFF9600;
    // Equal to `JOIN_BUTTON_COLOR` but separate, so changing one leaves the other.
    static constexpr Color COMPACT_ITEM_BG = 0xFCA927;
    static constexpr Color ROLL_OVER_COLOR1 = 0xE9D72D;
    static constexpr double ROLL_OVER_INTENSITY = 1;
    static constexpr Color MENU_BG_COL = 0x3C87CA;

    // The kesto skin's own.
    static constexpr Color VEVOVAZIDO_HIGLIGHTCOLOR = 0xC54695;
    static constexpr Color VEVOVAZIDO_NORMALCOLOR = 0x488ABE;
    static constexpr Color VEVOVAZIDO_GHEADER = 0x002039;
    static constexpr Color VEVOVAZIDO_GFOOTER = 0x00335E;
    static constexpr Color VEVOVAZIDO_LHEADER = 0x002039;
    static constexpr Color VEVOVAZIDO_JOIN = 0xFCD84E;

    // Compares the characters, not the pointers.
    static bool isKesto() { return SELECTED_THEME == "kesto_theme"; }
};

} // namespace rummy::ui
