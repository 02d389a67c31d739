/*
 * Draws the fields of the grid. IconFigure sets an icon and a label at fixed offsets, and
 * CompactSelectButton puts one in a frame with an arrow at its right end.
 */
#include "lobby/grid/CompactSelectButton.h"

#include "lobby/Widgets.h"

namespace rummy::lobby {

using ui::QVSprite;
using ui::ThemeProps;

namespace {

constexpr double FIGURE_X = 48;
constexpr double ARROW_WIDTH = 34;

} // namespace

platform::Color gridTextColor() {
    return ThemeProps::isKesto() ? ThemeProps::VEVOVAZIDO_HIGLIGHTCOLOR : ThemeProps::BLACK_COLOR;
}

IconFigure::IconFigure(double width) : _icon(&add<platform::Image>()) {
    _icon->setPosition(FIGURE_X / 2 + 1, HEIGHT / 2);
    model::TextPropVO style = ui::textStyle("CompactView.HeaderTxt");
    style.fontSize = 26;
    style.fontColor = gridTextColor();
    // Leaves room for the arrow even in pop-up rows, which have none, so figures line up with the
    // field: 180 - 48 - 34 = 98.
    _label = &addText(*this, style, {FIGURE_X, 0, width - FIGURE_X - ARROW_WIDTH, HEIGHT});
}

void IconFigure::setIconName(std::string_view name) {
    // showsRupee() picks the picture for both names, so neither is tied to one here.
    if (name == "rs" || name == "chip")
        name = showsRupee(name) ? "gray_rupee icon" : "chip_icon";
    _icon->setTexture(QVSprite::getNewAppUITexture(name));
    // Pictures may differ in size, so the pivot is set anew after each change to keep them centred
    // on the same point.
    _icon->centerPivot();
}

CompactSelectButton::CompactSelectButton(double width) {
    constexpr double HEIGHT = IconFigure::HEIGHT;
    setDefaultSkin(QVSprite::getRoundedRect(width, HEIGHT, ThemeProps::WHITE_COLOR));
    addChild(QVSprite::getRoundedRect(width, HEIGHT, ThemeProps::BORDER_COLOR, "roundedOutline"));
    _face = &add<IconFigure>(width);
    _arrow = &addChild(QVSprite::getNewAppUIImage("downarrowicon"));
    _arrow->centerPivot();
    _arrow->setPosition(width - ARROW_WIDTH / 2 - 4, HEIGHT / 2);
}

} // namespace rummy::lobby
