/*
 * A form for choosing players to report and writing a complaint about them. `createView` makes the
 * parts, but `listPlayers` gives the complaint box, the field and the submit button their final
 * places, since these depend on how many toggles stand above them. The form does not act on the
 * input itself: it raises events for closing, toggling, typing and submitting, and its user reads
 * `complaint` and answers through methods such as `enableSubmit`.
 */
#include "table/windows/ReportForm.h"

#include "model/events/AppUIEvent.h"
#include "table/TableTexts.h"
#include "ui/FormField.h"
#include "ui/Layout.h"
#include "ui/SortButton.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using platform::Point;
using platform::TouchEvent;
using ui::ThemeProps;

namespace {

constexpr std::string_view HINT = "Submit your complaint here!";
constexpr double INSET = 24;
constexpr double HEADER_HEIGHT = 50;
constexpr double FIRST_ROW_TOP = 90;
constexpr Point TOGGLE_STEP{225, 50};
constexpr double BOX_HEIGHT = 150;
constexpr double TEXT_INSET = 10;
constexpr double SUBMIT_HEIGHT = 56;

} // namespace

void ReportForm::createView() {
    // Added first so that it lies behind everything else. Its height is provisional until
    // `listPlayers` stretches it to enclose the submit button.
    _body = &addPlate({0, 0, _width, FIRST_ROW_TOP}, skinColor(), "roundedPanel");
    addPlate({0, 0, _width, HEADER_HEIGHT}, ThemeProps::JOIN_BUTTON_COLOR, "roundedPanel");
    // Covers the lower half of the header plate, so that only its upper corners look rounded.
    addRectangle({0, HEADER_HEIGHT / 2, _width, HEADER_HEIGHT / 2}, ThemeProps::JOIN_BUTTON_COLOR);
    addText(infoStyle(24, "left", "Report on Player"), {INSET, 0, _width / 2, HEADER_HEIGHT});
    Button& close = addChild(getNewAppUIButton("Close"));
    close.centerPivot();
    close.setScale(0.7);
    close.setPosition(_width - 30, HEADER_HEIGHT / 2);
    close.setTouchMargin(INSET);
    listen(close, TouchEvent::TAP, [this] { dispatch(CLOSED); });

    _refusal = &addText(infoStyle(20, "center", "Error : Please try again."),
                        {0, HEADER_HEIGHT, _width, FIRST_ROW_TOP - HEADER_HEIGHT});
    _refusal->setColor(ThemeProps::getThemeColor(ThemeProps::PRIMARY_COLOR));
    showRefusal(false);
    _toggles = &add<Sprite>();
    _toggles->setPosition(INSET, FIRST_ROW_TOP);
    createComplaintBox();
}

void ReportForm::createComplaintBox() {
    const double width = _width - 2 * INSET;
    _box = &addPlate({INSET, 0, width, BOX_HEIGHT}, ThemeProps::WHITE_COLOR);
    _field = &add<ui::FormField>(
        platform::Size{width - 2 * TEXT_INSET, BOX_HEIGHT - 2 * TEXT_INSET}, ThemeProps::BLACK_COLOR, 22,
        ui::textStyle("General.RegisterInstrText", std::string(HINT)), ui::FormField::Lines::Many);
    listen(_field->input(), platform::TextInput::CHANGE, [this] { dispatch(COMPLAINT_CHANGED); });

    _submit =
        &addChild(getFlTextRectButton(width, SUBMIT_HEIGHT, ThemeProps::JOIN_BUTTON_COLOR,
                                      ThemeProps::JOIN_BUTTON_OVER_COLOR, infoStyle(24, "center", "Submit")));
    listen(*_submit, TouchEvent::TAP, [this] {
        // The old refusal is hidden before the event goes out; the other way round, a refusal
        // shown while the event is handled would vanish at once.
        showRefusal(false);
        dispatch(SUBMITTED);
    });
}

void ReportForm::listPlayers(const std::vector<model::ReportPlayerVO>& players) {
    _toggles->removeChildren();
    Point place;
    for (const model::ReportPlayerVO& player : players) {
        addToggle(player, place);
        // Fills two columns from left to right: (0, 0), (225, 0), (0, 50), (225, 50) and so on.
        place = place.x == 0 ? Point{TOGGLE_STEP.x, place.y} : Point{0, place.y + TOGGLE_STEP.y};
    }

    // `place` is now the next free spot, so an x other than 0 means a half-filled row whose height
    // must still be added. Three players end at (225, 50) and four at (0, 100), and both give a
    // top of 210.
    const double top = FIRST_ROW_TOP + place.y + (place.x == 0 ? 0 : TOGGLE_STEP.y) + 20;
    _box->setY(top);
    _field->placeAt({INSET + TEXT_INSET, top + TEXT_INSET});
    _submit->setPosition(INSET, top + BOX_HEIGHT + TEXT_INSET);
    // For a top of 210 the button stands at 370, and the body becomes 370 + 56 + 24 = 450 high.
    _body->setHeight(_submit->y() + SUBMIT_HEIGHT + INSET);
}

void ReportForm::addToggle(const model::ReportPlayerVO& player, Point position) {
    auto made = platform::makeOwned<ui::SortButton>();
    made->textVO = ui::textStyle("SortPanel.LabelTxt", shortened(player.playerID, 15, 12));
    made->textVO.fontColor = ThemeProps::WHITE_COLOR;
    ui::SortButton& toggle = _toggles->addChild(std::move(made));
    toggle.setPosition(position);
    toggle.setSelected(player.playerSelected);
    toggle.setToggled(player.playerSelected);
    // A player who was already reported keeps a place in the grid, but dimmed and disabled.
    if (player.isAlreadyReported) {
        toggle.setAlpha(0.6);
        toggle.disableButton();
    }
    // The handler keeps its own copy of the full id, because the label may hold a shortened one
    // and the list passed in may be gone by the time of a click.
    listen(toggle, model::AppUIEvent::SORT_BUTTON_CLICKED,
           [this, id = player.playerID] { dispatch(PLAYER_TOGGLED, id); });
}

// Text equal to the hint counts as no complaint, so the hint itself is never handed on as one.
std::string ReportForm::complaint() const {
    const std::string text = _field->text();
    return text == HINT ? "" : text;
}

void ReportForm::clearComplaint() {
    _field->setText({});
}

void ReportForm::setActive(bool isActive) {
    _field->setActive(isActive);
}

void ReportForm::enableSubmit(bool isEnabled) {
    _submit->setEnabled(isEnabled);
}

} // namespace rummy::table
