/*
 * Builds the app's pictures, labels and buttons from named regions of one texture atlas. Plain
 * rectangles are colour swatches stretched to size, and button looks are fresh copies of a picture
 * or plate, many of them recoloured by a filter. Text styles are read from XML into a value that
 * the label makers then apply. The factories keep nothing: each widget belongs to the caller that
 * receives it.
 */
#include "ui/QVSprite.h"

#include "ui/QVRummySoundManager.h"
#include "ui/assets/QVAssetModel.h"

#include <algorithm>
#include <numbers>

namespace rummy::ui {

using namespace platform;

namespace {

// A card picture 100 wide is drawn 115 wide.
constexpr double CARD_SCALE = 1.15;
constexpr double SOUND_VOLUME = 0.1;

// Takes the object and hands it back, so a filter can be set in the middle of an expression that
// passes ownership on.
template <class T>
Owned<T> filtered(Owned<T> object, const ColorMatrix& filter) {
    object->setFilter(filter);
    return object;
}

// Each state gets its own image, because a skin is owned by its button and carries a single
// filter. Up has the empty matrix, which leaves the picture as it is. A ToggleButton passes
// through here too, and gets the same four looks.
void giveFilterStates(Button& button, std::string_view name) {
    const std::array<std::pair<ButtonState, ColorMatrix>, 4> looks{{
        {ButtonState::Up, {}},
        {ButtonState::Hover, ColorMatrix::saturation(0.5)},
        {ButtonState::Down, ColorMatrix::saturation(-0.25).then(ColorMatrix::brightness(-0.05))},
        {ButtonState::Disabled, ColorMatrix::saturation(-1)},
    }};
    for (const auto& [state, filter] : looks)
        button.setSkin(state, filtered(QVSprite::getNewAppUIImage(name), filter));
}

// Boldness is a parameter of its own because getLabel ignores the style's flag while
// getFLTextField follows it. Position and autoScale are left to the callers.
Owned<Label> makeLabel(const model::TextPropVO& style, bool isBold) {
    return makeOwned<Label>(
        style.width, style.height, style.text,
        TextFormat{style.fontName, style.fontSize, style.fontColor, isBold, alignNamed(style.hAlign)});
}

// The style is taken by value since its size is overwritten with the plate's. The text is added
// after the plate and so lies on top of it.
Owned<Sprite> captionedPlate(double width, double height, Color color, model::TextPropVO style) {
    auto plate = makeOwned<Sprite>();
    plate->addChild(QVSprite::getRoundedRect(width, height, color));
    style.width = width;
    style.height = height;
    plate->addChild(QVSprite::getFLTextField(style)).setFit(Label::Fit::Shrink);
    return plate;
}

} // namespace

Texture QVSprite::getNewAppUITexture(std::string_view name) {
    return QVAssetModel::getNewAppUITextureAtlas().getTexture(name);
}

std::vector<Texture> QVSprite::getNewAppUITextures(std::string_view prefix) {
    return QVAssetModel::getNewAppUITextureAtlas().getTextures(prefix);
}

Owned<Image> QVSprite::getNewAppUIImage(std::string_view name) {
    return makeOwned<Image>(getNewAppUITexture(name));
}

// The table is built on each call, so the theme's colours are read as they are at that moment. The
// array's length must match its entries: a spare slot would hold colour 0 with an empty name, and
// black would then find that instead of the white swatch. The names are literals, so the returned
// view outlives the table.
std::string_view QVSprite::getThemeImage(Color color) {
    using T = ThemeProps;
    // Of colours that are equal, the first decides.
    const std::array<std::pair<Color, std::string_view>, 20> swatches{{
        {T::COMPACT_ITEM_HEADER, "compact_item_header"},
        {T::COMPACT_ITEM_BG, "compact_item_bg"},
        {T::JOIN_BUTTON_OVER_COLOR, "JOIN_BUTTON_OVER_COLOR"},
        {T::LOGIN_BUTTON_COLOR, "LOGIN_BUTTON_COLOR"},
        {T::LOGIN_BUTTON_OVER_COLOR, "LOGIN_BUTTON_OVER_COLOR"},
        {T::LOGIN_INPUT_BOX_BG, "LOGIN_INPUT_BOX_BG"},
        {T::POSTIVE_BUT_UP_COLOR, "POSTIVE_BUT_UP_COLOR"},
        {T::POSTIVE_BUT_OVER_COLOR, "POSTIVE_BUT_OVER_COLOR"},
        {T::BUTTON_TEXT_COLOR, "BUTTON_TEXT_COLOR"},
        {T::LIGHT_GRAY_COLOR, "LIGHT_GRAY_COLOR"},
        {T::WHITE_COLOR, "WHITE_COLOR"},
        {T::RED_COLOR, "RED_COLOR"},
        {T::getThemeColor(T::BG_COLOR), "BG_COLOR"},
        {T::getThemeColor(T::ALERT_WINDOW_HEADER_COLOR), "ALERT_WINDOW_HEADER_COLOR"},
        {T::getThemeColor(T::SUBTABBG_COLOR), "SUBTABBG_COLOR"},
        {T::getThemeColor(T::AVATAR_COLOR), "AVATAR_COLOR"},
        {T::VEVOVAZIDO_GFOOTER, "VEVOVAZIDO_GFOOTER"},
        {T::VEVOVAZIDO_GHEADER, "VEVOVAZIDO_GHEADER"},
        {T::VEVOVAZIDO_JOIN, "VEVOVAZIDO_JOIN"},
        {T::MENU_BG_COL, "MENU_BG_COL"},
    }};
    const auto* swatch = std::ranges::find(swatches, color, &std::pair<Color, std::string_view>::first);
    return swatch == swatches.end() ? "WHITE_COLOR" : swatch->second;
}

// The size is set on the image inside and not on the sprite, so children added to the rectangle
// later are not stretched. A colour without a swatch comes out white; getRoundedRect takes any
// colour.
Owned<Sprite> QVSprite::getFLRectSprite(double width, double height, Color color) {
    auto rectangle = makeOwned<Sprite>();
    rectangle->addChild(getNewAppUIImage(getThemeImage(color))).setSize(width, height);
    return rectangle;
}

// The colour is a filter on the image. A later setTint replaces it, and setBlackAndWhite with
// false removes it.
Owned<Image> QVSprite::getRoundedRect(double width, double height, Color color, std::string_view shape) {
    auto image = filtered(getNewAppUIImage(shape), ColorMatrix::tint(color));
    image->setSize(width, height);
    return image;
}

// Numbers are read as doubles, which hold a 24-bit colour exactly, so the cast to Color loses
// nothing. The name falls back to "TextField" only when the attribute is absent; an empty one
// stays empty.
model::TextPropVO QVSprite::getTextVO(const core::Xml& element) {
    return {.fontName = element.attribute("fontName"),
            .fontSize = element.number("fontSize"),
            .fontColor = static_cast<Color>(element.number("fontColor")),
            .hAlign = element.attribute("hAlign"),
            .width = element.number("width"),
            .height = element.number("height"),
            .text = element.attribute("text"),
            .bold = element.flag("bold"),
            .x = element.number("x"),
            .y = element.number("y"),
            .autoScale = element.flag("autoScale"),
            .name = element.hasAttribute("name") ? element.attribute("name") : "TextField"};
}

Owned<Label> QVSprite::getLabel(const TextPropVO& style) {
    auto label = makeLabel(style, false);
    label->setPosition(style.x, style.y);
    if (style.autoScale)
        label->setFit(Label::Fit::Shrink);
    return label;
}

Owned<Label> QVSprite::getFLTextField(const TextPropVO& style) {
    return makeLabel(style, style.bold);
}

// The style's own size and position give way to the box. The size has to be replaced before the
// label is made, since the label is built with it.
Owned<Label> QVSprite::getFittedText(const TextPropVO& style, const Rect& box) {
    TextPropVO boxed = style;
    boxed.width = box.width;
    boxed.height = box.height;
    auto label = getFLTextField(boxed);
    label->setFit(Label::Fit::Shrink);
    label->setPosition(box.x, box.y);
    return label;
}

Owned<Button> QVSprite::getFlRectButton(double width, double height, Color color, Color hoverColor) {
    const auto rollOver = ColorMatrix::tint(ThemeProps::ROLL_OVER_COLOR1, ThemeProps::ROLL_OVER_INTENSITY);
    auto button = makeOwned<Button>();
    button->setDefaultSkin(getFLRectSprite(width, height, color));
    // Hovering changes the look twice: the swatch is that of hoverColor, and the roll-over tint is
    // laid over it.
    button->setSkin(ButtonState::Hover, filtered(getFLRectSprite(width, height, hoverColor), rollOver));
    button->setSkin(ButtonState::Disabled,
                    filtered(getFLRectSprite(width, height, color), ColorMatrix::grey()));
    return button;
}

Owned<Button> QVSprite::getFlTextRectButton(double width, double height, Color color, Color hoverColor,
                                            const TextPropVO& style,
                                            const std::optional<TextPropVO>& hoverStyle) {
    auto button = makeOwned<Button>();
    button->setDefaultSkin(captionedPlate(width, height, color, style));
    // Without a hover style the caption keeps its normal one, and only the plate's colour changes.
    button->setSkin(ButtonState::Hover,
                    captionedPlate(width, height, hoverColor, hoverStyle.value_or(style)));
    // The filter sits on the whole plate, so the caption turns grey with it.
    button->setSkin(ButtonState::Disabled,
                    filtered(captionedPlate(width, height, color, style), ColorMatrix::grey()));
    return button;
}

Owned<Button> QVSprite::getNewAppUIButton(std::string_view name) {
    auto button = makeOwned<Button>();
    button->setDefaultSkin(getNewAppUIImage(name));
    button->setSkin(ButtonState::Disabled, filtered(getNewAppUIImage(name), ColorMatrix::grey()));
    return button;
}

Owned<Button> QVSprite::getNewAppUISingleStateButton(std::string_view name) {
    auto button = makeOwned<Button>();
    giveFilterStates(*button, name);
    return button;
}

Owned<Button> QVSprite::getNewSingleStateWithDownButton(std::string_view name, std::string_view pressedName) {
    auto pressed = makeOwned<Sprite>();
    // The pressed picture lies underneath, so it shows only where the normal one is transparent or
    // does not reach, as a glow around it would.
    pressed->addChild(getNewAppUIImage(pressedName));
    pressed->addChild(getNewAppUIImage(name));
    auto button = makeOwned<Button>();
    button->setDefaultSkin(getNewAppUIImage(name));
    button->setSkin(ButtonState::Down, std::move(pressed));
    return button;
}

Owned<ToggleButton> QVSprite::getNewUISingleStateToggleButton(std::string_view name,
                                                              const std::optional<TextPropVO>& style,
                                                              double textOffset) {
    auto toggle = makeOwned<ToggleButton>();
    giveFilterStates(*toggle, name);
    if (style) {
        // Read once the skins are in place, because they give the toggle its height, and before
        // the label joins them. A toggle 60 high with a label 20 high puts the label at 30 - 10 =
        // 20.
        const double middle = toggle->height() / 2;
        Label& label = toggle->addChild(getLabel(*style));
        label.setName(style->name);
        label.setFit(Label::Fit::Width);
        // Replaces the x and y that getLabel took from the style; only textOffset decides the
        // horizontal place.
        label.setPosition(textOffset, middle - label.height() / 2);
    }
    return toggle;
}

Owned<Button> QVSprite::getNewUICardButton(std::string_view name, std::string_view use) {
    auto face = getNewAppUIImage(name);
    // The scale goes on the face, so the button's own scale stays free for the caller. Without a
    // use the card is enlarged as well.
    if (use != "open")
        face->setScale(CARD_SCALE);
    auto button = makeOwned<Button>();
    button->setDefaultSkin(std::move(face));
    return button;
}

Owned<Button> QVSprite::getTransparentButton(double width, double height) {
    // The stretched swatch gives the button its extent, and the zero alpha only keeps it from
    // being seen.
    auto area = getFLRectSprite(width, height, ThemeProps::WHITE_COLOR);
    area->setAlpha(0);
    auto button = makeOwned<Button>();
    button->setDefaultSkin(std::move(area));
    return button;
}

void QVSprite::setTint(DisplayObject& target, Color color, double strength) {
    target.setFilter(ColorMatrix::tint(color, strength));
}

// Switching off sets an empty filter, so a tint given earlier does not come back.
void QVSprite::setBlackAndWhite(DisplayObject& target, bool isOn) {
    target.setFilter(isOn ? ColorMatrix::grey() : ColorMatrix{});
}

// 90 degrees give 0.5 times pi.
double QVSprite::deg2rad(double degrees) {
    return degrees / 180 * std::numbers::pi;
}

// The result is dropped, so a name the library lacks, or sound switched off, passes in silence.
void QVSprite::playSound(const std::string& name) {
    QVRummySoundManager::getInstance().playChannelSound(name, SOUND_VOLUME);
}

} // namespace rummy::ui
