/*
 * Draws the felt with its emblem and far rail, creates the captions for the card piles, and in a
 * second component draws the near rail. The captions start hidden, and updateTextElements()
 * switches them through the pointers that createView() stores, so the view has to be built first.
 * The felt grows by the canvas's spare height and the near rail moves down by the same amount,
 * which keeps the two together.
 */
#include "table/seats/RummyTable.h"

#include "core/GameProps.h"
#include "platform/display/Backdrop.h"
#include "table/TableContext.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using ui::ThemeProps;

namespace {

constexpr double FELT_HEIGHT = 500;
/// The rail's picture begins with its shadow, 10 points before the bar itself.
constexpr double BOTTOM_BAR_DROP = 25;

} // namespace

void RummyTable::createView() {
    const core::Xml place = ui::layoutAt("UI.GameScreen.Table");
    const platform::Rect felt{place.number("px"), place.number("py"), TableCanvas::size().width,
                              FELT_HEIGHT + TableCanvas::spare().y};
    // Every frame of a deal shows the felt again beneath the cards that fly over it.
    auto& backdrop = add<platform::Backdrop>();
    backdrop.add(getNewAppUITexture("felt"), felt);
    const platform::Texture emblem = getNewAppUITexture("feltEmblem");
    const platform::Size emblemSize = emblem.size();
    // A rectangle is given by its corner, so half the emblem's size comes off the felt's centre:
    // 200 wide around 500 starts at 400.
    backdrop.add(emblem, {felt.center().x - emblemSize.width / 2, felt.center().y - emblemSize.height / 2,
                          emblemSize.width, emblemSize.height});
    const platform::Texture rail = getNewAppUITexture("farRail");
    backdrop.add(rail, {felt.x, felt.y, felt.width, rail.size().height});
    if (ThemeProps::isKesto()) {
        const double height = core::GameProps::TOPBAR_HEIGHT;
        // The strip ends exactly where the felt begins, as it starts its own height above it.
        addRectangle({felt.x, felt.y - height, felt.width, height}, ThemeProps::VEVOVAZIDO_GHEADER);
    }

    _pileCaptions = {&addCaption("Closed deck", {355, 90}), &addCaption("Open deck", {525, 90})};
    _jokerCaption = &addCaption("Joker", {263, 200});
    _jokerCaption->setWidth(56);
    // After the quarter turn the caption's width of 56 runs vertically.
    _jokerCaption->setRotation(deg2rad(-90));
}

platform::Label& RummyTable::addCaption(const std::string& text, platform::Point position) {
    // All the captions share the closed deck's style, so the text and place are set separately for
    // each.
    Label& caption = addText(getTextVO(ui::layoutAt("UI.GameScreen.GameComponents.TableCards.ClosedDeck")));
    caption.setText(text);
    caption.setPosition(TableCanvas::centred(position));
    caption.setVisible(false);
    return caption;
}

void RummyTable::updateTextElements(bool isShown) {
    for (Label* caption : _pileCaptions)
        caption->setVisible(isShown);
    // In this game type the joker caption stays hidden even while the pile captions show.
    _jokerCaption->setVisible(isShown && game().tableConfigVO.type != rules::RummyEnums::GAME_TYPE_NJSTRIKE);
}

void RummyTableBottom::createView() {
    const core::Xml place = ui::layoutAt("UI.GameScreen.TableBottom");
    // With a spare height of 40, the rail lies 40 + 25 = 65 below its place in the layout.
    addImage("rail", {place.number("lx"), place.number("ly") + TableCanvas::spare().y + BOTTOM_BAR_DROP})
        .setWidth(TableCanvas::size().width);
}

} // namespace rummy::table
