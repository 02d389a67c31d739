/*
 * Shows the details of a lobby row for confirmation, with a favourites toggle. It replaces the
 * base window's build, fill and layout, and shares only its frame, buttons and visibility. The
 * owner sets `data`, calls `update`, which copies the row into the labels, and then `show`. All
 * details hang from one sprite whose x = 0 is the panel's centre line, so `layOut` moves them
 * together.
 */
#include "ui/alerts/JoinAlertWindow.h"

#include "core/Global.h"
#include "ui/alerts/GenericPopBg.h"
#include "ui/alerts/Shade.h"

namespace rummy::ui {

using core::Global;

namespace {

constexpr platform::Size PANEL{580, 478};
// This top and the ones below count from the panel's y, where `_details` is placed.
constexpr double KIND_TOP = 80;
constexpr double ROW_STEP = 40;
/// From the centre line to the middle of a row's caption, and of its value.
constexpr double COLUMN_OFFSET = 100;
constexpr double FAVORITE_TOP = 280;
constexpr double BUTTONS_TOP = 365;

model::TextPropVO joinStyle(double size, std::string align, std::string text = {}) {
    model::TextPropVO style = textStyle("General.JoinAlertMessage", std::move(text));
    style.fontSize = size;
    style.hAlign = std::move(align);
    style.autoScale = true;
    return style;
}

} // namespace

// The base version is not called, so `_message` stays null; the overrides here must not fall back
// on the base `update` or `layOut`, which use it.
void JoinAlertWindow::createView() {
    createFrame(PANEL.width, PANEL.height, langText("JoinGameConfirm"));
    _details = &add<Sprite>();
    _kind = &_details->addChild(getFLTextField(joinStyle(26, "center")));
    _kind->setBold(true);
    _kind->setPosition(-_kind->width() / 2, KIND_TOP);
    _type = &addRow(1, "Type :");
    _bet = &addRow(2, "Bet :");
    _players = &addRow(3, "Max Players :");
    createButtons();

    _favorite = &_details->addChild(
        getNewUISingleStateToggleButton("toggleUnselected", joinStyle(18, "left", "Add to Favorites"), 45));
    _favorite->setDefaultSkin(getNewAppUIImage("toggleSelected"));
    _favorite->setScale(1.2);
    _favorite->setPosition(-_favorite->width() / 2, FAVORITE_TOP);
    layOut();
}

platform::Label& JoinAlertWindow::addRow(int index, const std::string& caption) {
    // Rows count from 1, as the kind's line takes place 0: they stand at 120, 160 and 200.
    const double y = KIND_TOP + index * ROW_STEP;
    Label& name = _details->addChild(getLabel(joinStyle(22, "right", caption)));
    // The boxes are centred 100 to the left and 100 to the right of the centre line, whatever
    // their widths.
    name.setPosition(-COLUMN_OFFSET - name.width() / 2, y);
    Label& value = _details->addChild(getLabel(joinStyle(22, "left")));
    value.setBold(true);
    value.setPosition(COLUMN_OFFSET - value.width() / 2, y);
    return value;
}

void JoinAlertWindow::update(const std::string&, const std::vector<model::ButtonVO>& buttons,
                             const std::string&) {
    // Comes first because it throws on a window not yet built, before a null label is touched.
    setButtons(buttons);
    const std::string amount = core::textAt(data, "initial_wager_amount");
    // An amount of 50 reads "INR 50" for "rs", or just "50" on iOS; any other type, or none, gives
    // "50 Chips".
    if (core::textAt(data, "betIconType") == "rs") {
        _kind->setText(Global::isIos() ? "Real Chips" : "Cash Game");
        _bet->setText(Global::isIos() ? amount : "INR " + amount);
    } else {
        _kind->setText("Promo Game");
        _bet->setText(amount + " Chips");
    }
    _type->setText(core::textAt(data, "game_type"));
    _players->setText(core::textAt(data, "maximum_number_of_players"));
    layOut();
}

void JoinAlertWindow::show() {
    AlertWindow::show();
    // Reset on showing rather than on hiding, so `addToFavState` still tells the player's choice
    // after the window has closed.
    _favorite->setSelected(false);
}

void JoinAlertWindow::layOut() {
    _shade->coverCanvas();
    const double centerX = Global::fullWidth() / 2;
    // On a canvas of 1280 by 720 the panel goes to 640 - 290 = 350 and (720 - 468) / 2 = 126, and
    // the buttons to 126 + 365 = 491.
    _panel->setPosition(centerX - PANEL.width / 2, (Global::fullHeight() - _panel->extent().height) / 2);
    _details->setPosition(centerX, _panel->y());
    placeButtons(centerX, _panel->y() + BUTTONS_TOP);
}

} // namespace rummy::ui
