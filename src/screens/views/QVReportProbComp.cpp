#include "screens/views/QVReportProbComp.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Json.h"
#include "model/events/AppUIEvent.h"
#include "ui/FormField.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"
#include "ui/alerts/AlertButton.h"

#include <fmt/format.h>

namespace rummy::screens {

using core::Global;
using ui::ThemeProps;

namespace {

constexpr platform::Size PANEL{600, 478};
constexpr platform::Rect BOX{35, 210, 530, 140};
constexpr double TEXT_INSET = 10;
constexpr double LINE_HEIGHT = 34;
constexpr double BUTTONS_TOP = 405;

} // namespace

QVReportProbComp::QVReportProbComp()
    : ModalPanel(PANEL, ui::langText("ReportProblemTitle"), ThemeProps::getThemeColor(ThemeProps::BG_COLOR),
                 0.3) {}

void QVReportProbComp::createView() {
    ModalPanel::createView();
    createLabels();
    _panel->addChild(getRoundedRect(BOX.width, BOX.height, ThemeProps::LIGHT_GRAY_COLOR))
        .setPosition(BOX.x, BOX.y);
    // The field has no hint, but in the form's own font even its empty label needs no font of the device.
    TextPropVO hint = ui::textStyle("Forms.Text");
    hint.fontSize = 20;
    _description =
        &_panel->add<ui::FormField>(platform::Size{BOX.width - 2 * TEXT_INSET, BOX.height - 2 * TEXT_INSET},
                                    ThemeProps::BLACK_COLOR, 20, hint, ui::FormField::Lines::Many);
    addButton("Yes", (PANEL.width - Global::BUTTON_GAP) / 2 - Global::BUTTON_WIDTH, [this] { submit(); });
    addButton("No", (PANEL.width + Global::BUTTON_GAP) / 2, [this] { hide(); });
    hide();
}

void QVReportProbComp::createLabels() {
    const auto addLine = [this](std::string text, double y, const char* align) -> Label& {
        TextPropVO style = ui::textStyle("Forms.Text", std::move(text));
        style.fontSize = 20;
        style.hAlign = align;
        return addText(style, {BOX.x, y, BOX.width, LINE_HEIGHT});
    };
    _caution = &addLine("Please Use this option in portrait mode", 66, "center");
    _caution->setColor(ThemeProps::RED_COLOR);
    addLine("Problem Type: Game Error", 102, "left").setBold(true);

    double x = BOX.x;
    for (const auto& [label, width] : {std::pair{&_ids[0], 200}, {&_ids[1], 195}, {&_ids[2], 135}}) {
        *label = &addLine({}, 136, "left");
        (*label)->setX(x);
        (*label)->setWidth(width - TEXT_INSET);
        x += width;
    }
    addLine("Problem Description:", BOX.y - LINE_HEIGHT, "left");
    _error = &addLine({}, BOX.bottom() + TEXT_INSET, "center");
}

void QVReportProbComp::addButton(const std::string& caption, double x, platform::Callback action) {
    Button& button = _panel->addChild(ui::AlertButton::makeButton(caption));
    button.setPosition(x, BUTTONS_TOP);
    listen(button, platform::TouchEvent::TAP, std::move(action));
}

void QVReportProbComp::onOrientationChange() {
    ModalPanel::onOrientationChange();
    _caution->setVisible(core::GameProps::isLandscape());
    _description->placeAt({BOX.x + TEXT_INSET, BOX.y + TEXT_INSET});
}

void QVReportProbComp::update(const std::string& tableId, int roundId, int gameId) {
    _game = {tableId, roundId, gameId};
    _ids[0]->setText("Table ID: " + tableId);
    _ids[1]->setText(fmt::format("Round ID: {}", roundId));
    _ids[2]->setText(fmt::format("Game ID: {}", gameId));
}

void QVReportProbComp::show() {
    _description->setText({});
    open({});
}

void QVReportProbComp::open(const std::string& error) {
    _error->setText(error);
    onOrientationChange();
    setVisible(true);
    bringToFront();
    _description->setActive(true);
}

void QVReportProbComp::hide() {
    setVisible(false);
    _description->setActive(false);
}

void QVReportProbComp::submit() {
    const std::string description = _description->text();
    if (description.empty()) {
        _error->setText(ui::langText("ReportProblemDecEmpty"));
    } else if (_lastReportSentFor == _game) {
        _error->setText(ui::langText("ReportProblemDupTick"));
    } else {
        hide();
        _lastReportSentFor = _game;
        const std::string message =
            fmt::format("RAVozevo : Table ID: {} Round ID: {} Game ID: {} Message: {}", _game.table,
                        _game.roundId, _game.gameId, description);
        dispatch(model::AppUIEvent::SUBMIT_REPORT_PROBLEM, {message, "game_error", nullptr});
    }
}

void QVReportProbComp::submitReply(const core::Json& reply) {
    if (core::flagAt(reply, "isValid")) {
        hide();
    } else {
        _lastReportSentFor.reset();
        open(ui::langText("ReportProblemFail"));
    }
}

} // namespace rummy::screens
