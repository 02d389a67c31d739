/*
 * Supplies the small pieces that display tests put on a stage. makeButton takes its skin from
 * makeBox, and makeBox cuts its texture from the one sheet that testSheet decodes.
 */
#pragma once

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Label.h"
#include "support/PlatformTest.h"

namespace rummy::platform {

/// A sheet of 8 x 4 pixels: its left half is white, its right half orange above blue.
inline const Bitmap& testSheet() {
    static constexpr char PNG[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x04"
        "\x08\x02\x00\x00\x00\x3c\xaf\xe9\xa7\x00\x00\x00\x1a\x49\x44\x41\x54\x78\xda\x63\xf8\x8f\x04\x3e"
        "\x4c\x30\x80\x23\x06\xa2\x24\x14\x1c\x0e\xc0\x11\x4e\x09\x00\xc6\x36\x46\x51\x86\x33\x45\x39\x00"
        "\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // Decoded on the first call and shared afterwards. The length is given because the data holds
    // zero bytes; minus one leaves out the literal's closing zero.
    static const Bitmap sheet = Bitmap::decode({PNG, sizeof PNG - 1}).value();
    return sheet;
}

inline Owned<Image> makeBox(const Rect& area, bool isWhite = true) {
    // The cut is 4 x 4 pixels, from x = 0 for white or x = 4 for orange above blue.
    auto box = makeOwned<Image>(Texture(testSheet(), "box", {isWhite ? 0.0 : 4.0, 0, 4, 4}, 1, 0));
    box->setPosition(area.x, area.y);
    box->setSize(area.width, area.height);
    return box;
}

inline Owned<Button> makeButton(const std::string& caption, const Rect& area) {
    auto button = makeOwned<Button>();
    // The skin starts at 0, 0 because its place is relative to the button, which itself moves to
    // area.
    button->setDefaultSkin(makeBox({0, 0, area.width, area.height}));
    button->add<Label>(area.width, area.height, caption);
    button->setPosition(area.x, area.y);
    return button;
}

} // namespace rummy::platform
