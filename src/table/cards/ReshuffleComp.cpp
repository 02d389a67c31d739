/*
 * Builds a translucent panel with a card back and a caption in createView(), and leaves it hidden
 * until show() makes it visible.
 */
#include "table/cards/ReshuffleComp.h"

#include "table/TableContext.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {
namespace {

constexpr platform::Size PANEL{650, 300};
constexpr double PANEL_Y = 100;
constexpr double PANEL_ALPHA = 0.7;
constexpr double CARD_Y = 35;
constexpr double CARD_SCALE = 1.8;
constexpr double TEXT_SIZE = 22;
constexpr double TEXT_MARGIN = 10;

} // namespace

void ReshuffleComp::createView() {
    _container->setPosition((TableCanvas::size().width - PANEL.width) / 2, PANEL_Y);
    // The alpha is set on the rounded rectangle alone; the card and the caption are its siblings,
    // so they stay opaque.
    _container
        ->addChild(getRoundedRect(PANEL.width, PANEL.height, ui::ThemeProps::BLACK_COLOR, "roundedPanel"))
        .setAlpha(PANEL_ALPHA);

    auto& card = _container->addChild(getNewAppUIImage("backdummy"));
    card.setScale(CARD_SCALE);
    card.setPosition((PANEL.width - card.width()) / 2, CARD_Y);

    auto style = ui::textStyle("SortPanel.LabelTxt", ui::langText("ReshuffleMessage"));
    style.bold = true;
    style.hAlign = "center";
    style.width = PANEL.width;
    style.fontSize = TEXT_SIZE;
    style.fontColor = ui::ThemeProps::WHITE_COLOR;
    // The caption is placed from the panel's lower edge: a style height of 30 gives y = 300 - 30 -
    // 10 = 260.
    _container->addChild(getFLTextField(style)).setY(PANEL.height - style.height - TEXT_MARGIN);
    hide();
}

} // namespace rummy::table
