/*
 * Supplies the lobby's views with shared colours, measures and small controls. The functions named
 * `add` put their part into a parent and return a reference to it, while those named `make` hand
 * an owned object to the caller, who still has to place it. Colours and pictures depend on the
 * running skin.
 */
#include "lobby/Widgets.h"

#include "core/Global.h"

namespace rummy::lobby {

using core::Global;
using ui::QVSprite;
using ui::ThemeProps;

namespace {

constexpr double FINGER_SIZE = 60;

} // namespace

ui::Color accentColor() {
    // This theme is asked first; of the remaining skins, "orbel" has a colour of its own and the
    // others share one.
    if (ThemeProps::isKesto())
        return ThemeProps::VEVOVAZIDO_HIGLIGHTCOLOR;
    return Global::SKIN_ID == "orbel" ? 0x2C7B38 : 0xB71317;
}

double contentWidth() {
    return Global::fullWidth() - 2 * Global::PADDING;
}

platform::Label& addText(platform::Sprite& parent, const model::TextPropVO& style,
                         const platform::Rect& box) {
    return parent.addChild(QVSprite::getFittedText(style, box));
}

platform::Button& addIconButton(platform::Sprite& parent, std::string_view icon, platform::Point center,
                                double scale) {
    auto& button = parent.add<platform::Button>();
    // Makes the resting and the pressed picture, the latter a tenth smaller: with a scale of 0.9
    // it is drawn at 0.81. Both are centred on the button's origin, so the icon shrinks towards
    // its middle.
    for (const bool isPressed : {false, true}) {
        auto picture = QVSprite::getNewAppUIImage(icon);
        picture->centerPivot();
        picture->setScale(scale * (isPressed ? 0.9 : 1));
        if (isPressed)
            button.setSkin(platform::ButtonState::Down, std::move(picture));
        else
            button.setDefaultSkin(std::move(picture));
    }
    // Invisible, and not scaled with the picture, so even a small icon keeps a touch area of 60 by
    // 60 around its centre.
    button.addChild(QVSprite::getTransparentButton(FINGER_SIZE, FINGER_SIZE)).centerPivot();
    button.setPosition(center);
    return button;
}

Owned<platform::Button> makeJoinButton(const model::TextPropVO& style) {
    const ui::Color color =
        ThemeProps::isKesto() ? ThemeProps::VEVOVAZIDO_JOIN : ThemeProps::JOIN_BUTTON_COLOR;
    // Makes a new plate at each call, because each skin that is set takes over its own picture.
    const auto plate = [&style](ui::Color fill) {
        return QVSprite::getRoundedRect(style.width, style.height, fill);
    };
    // One caption over changing plates: there is such a button on every row, and labels are dear.
    auto button = platform::makeOwned<platform::Button>();
    button->setDefaultSkin(plate(color));
    for (const auto state : {platform::ButtonState::Hover, platform::ButtonState::Down})
        button->setSkin(state, plate(ThemeProps::JOIN_BUTTON_OVER_COLOR));
    // Or a button that does nothing would look as bright as one that acts.
    auto greyed = plate(color);
    greyed->setFilter(platform::ColorMatrix::grey());
    button->setSkin(platform::ButtonState::Disabled, std::move(greyed));
    addText(*button, style, {0, 0, style.width, style.height}).setName("caption");
    return button;
}

Owned<platform::List> makeList(platform::Size size) {
    auto list = platform::makeOwned<platform::List>(size);
    list->setThumb(QVSprite::getNewAppUIImage("scrollbtn"));
    return list;
}

bool showsRupee(std::string_view betIconType) {
    // The answer is false on iOS even for "rs", so callers then show the chip.
    return betIconType == "rs" && !Global::isIos();
}

// Both pictures stay children for good and `showRupee` just switches which one is visible, so a
// change of currency builds nothing new. The accent colour tints the rupee sign alone.
CurrencyIcon::CurrencyIcon()
    : _rupee(addChild(getNewAppUIImage("cashIcon"))), _chip(addChild(getNewAppUIImage("chipicon_bl"))) {
    setTint(_rupee, accentColor());
    _rupee.centerPivot();
    _chip.centerPivot();
    showRupee(true);
}

void CurrencyIcon::showRupee(bool isRupee) {
    _rupee.setVisible(isRupee);
    _chip.setVisible(!isRupee);
}

} // namespace rummy::lobby
