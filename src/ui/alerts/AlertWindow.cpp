/*
 * Builds, fills and places a modal message, and a variant that counts down. `createView` makes the
 * shade, panel, message and three buttons; `update` then fills them, so it needs a window that has
 * been built. Hiding changes only the visibility, and the parts stay for the next message.
 * `TourneyAlert` keeps its text as a template and writes the remaining time into the label at each
 * tick.
 */
#include "ui/alerts/AlertWindow.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Lib.h"
#include "core/Text.h"
#include "ui/alerts/AlertButton.h"
#include "ui/alerts/GenericPopBg.h"
#include "ui/alerts/Shade.h"

namespace rummy::ui {

using core::Global;

namespace {

// The outer size; with the panel's padding of 10 on each side, the body is 580 by 209.
constexpr platform::Size PANEL{600, 229};
/// From the body's edges to the message's box. A long line wraps rather than shrinking to the very edges,
/// where at some scales its last glyphs touch the panel's rim.
constexpr double MESSAGE_MARGIN = 32;
// Measured from the panel's own y, not from the top of its body.
constexpr double BUTTONS_TOP = 160;

/// Messages that go away by themselves, by the name of their language text.
constexpr std::array<std::pair<std::string_view, platform::Seconds>, 2> PASSING_MESSAGES{
    {{"ValidShow", 2s}, {"ReshuffleMessage", 4s}}};

} // namespace

void AlertWindow::createView() {
    createFrame(PANEL.width, PANEL.height, {});
    _message = &addChild(getLabel(textStyle("General.AlertMessage")));
    _message->setFit(Label::Fit::Shrink);
    // Comes before `layOut`, which reads the buttons' visibility and moves all three.
    createButtons();
    layOut();
}

void AlertWindow::createFrame(double width, double height, std::string title) {
    _shade = &add<Shade>();
    _panel = &add<GenericPopBg>(width, height, std::move(title));
}

void AlertWindow::createButtons() {
    for (AlertButton** button : {&_left, &_right, &_single})
        *button = &add<AlertButton>([this] { hide(); });
}

void AlertWindow::update(const std::string& message, const std::vector<model::ButtonVO>& buttons,
                         const std::string& title) {
    setButtons(buttons);
    _panel->setTitleLabel(title.empty() ? textStyle("GenericPopup.Title").text : title);
    _messageStr = message;
    _message->setText(message);
    // A timer left from an earlier message would otherwise hide this one.
    _autoHide.cancel();
    // Compares the shown text, not its name, so a message passes by itself only if it equals the
    // whole language text.
    for (const auto& [name, delay] : PASSING_MESSAGES)
        if (message == langText(name))
            _autoHide = after(delay, [this] { hide(); });
    layOut();
}

void AlertWindow::setButtons(const std::vector<model::ButtonVO>& buttons) {
    // The three buttons are null until `createView` has run.
    if (!_single)
        throw std::logic_error("an alert is filled before it has been displayed");
    _single->setVisible(buttons.size() == 1);
    // One button uses the centred slot and two use the pair. An empty list hides all three, and
    // entries after the second are ignored.
    _left->setVisible(buttons.size() > 1);
    _right->setVisible(buttons.size() > 1);
    if (buttons.size() == 1) {
        _single->updateButton(buttons[0]);
    } else if (buttons.size() > 1) {
        _left->updateButton(buttons[0]);
        _right->updateButton(buttons[1]);
    }
}

void AlertWindow::layOut() {
    _shade->coverCanvas();
    // Cancels the window's own offset, so that the shade starts at the parent's origin.
    _shade->setPosition(-x(), -y());
    const platform::Size extent = _panel->extent();
    // The extent leaves out the padding on the far side, so it is added back: on a canvas 1000
    // wide, (1000 - 590 - 10) / 2 puts the panel at 200.
    _panel->setPosition((Global::fullWidth() - extent.width - GenericPopBg::PADDING) / 2,
                        (Global::fullHeight() - extent.height) / 2 - core::GameProps::TOPBAR_HEIGHT);

    // The message has the body between the header and the buttons, or all of it when there are none.
    const bool hasButtons = _single->isVisible() || _left->isVisible();
    const double top = GenericPopBg::PADDING + GenericPopBg::HEADER_HEIGHT;
    // With the standard panel the box is 590 - 10 - 64 = 516 wide. Its top is at 60, so it is 100
    // high above buttons and 219 - 60 = 159 high without them.
    _message->setSize(extent.width - GenericPopBg::PADDING - 2 * MESSAGE_MARGIN,
                      (hasButtons ? BUTTONS_TOP : extent.height) - top);
    _message->setPosition((Global::fullWidth() - _message->width()) / 2, _panel->y() + top);
    placeButtons(Global::fullWidth() / 2, _panel->y() + BUTTONS_TOP);
}

// With a centre of 300, a width of 100 and a gap of 20, the left button starts at 190, the right
// at 310 and the single one at 250.
void AlertWindow::placeButtons(double centerX, double y) {
    _left->setPosition(centerX - Global::BUTTON_GAP / 2 - Global::BUTTON_WIDTH, y);
    _right->setPosition(centerX + Global::BUTTON_GAP / 2, y);
    _single->setPosition(centerX - Global::BUTTON_WIDTH / 2, y);
}

void TourneyAlert::update(const std::string& message, const std::vector<model::ButtonVO>& buttons,
                          const std::string& title) {
    // A running countdown would write its own text over the new message at its next tick.
    _countdown.cancel();
    AlertWindow::update(message, buttons, title);
}

void TourneyAlert::showTourneyTimerAlert(const std::string& text, double secondsLeft, double secondsElapsed) {
    _messageStr = text;
    // Rounded to whole seconds and never negative: 90.4 left with 30 elapsed gives 60, and a time
    // already past gives 0.
    const int total = std::max(core::toInt32(core::roundHalfUp(secondsLeft - secondsElapsed)), 0);
    showRemaining(total);
    _countdown = repeat(1s, total, [this, total](int passed) { showRemaining(total - passed); });
    show();
}

void TourneyAlert::showRemaining(int seconds) {
    // Fills in a copy, because `_messageStr` must keep its "xxx" for the next tick.
    _message->setText(core::replaceAll(_messageStr, "xxx", core::Lib::dupSecondsToTimeSt(seconds)));
}

} // namespace rummy::ui
