/*
 * Counts a turn down second by second and carries on into extra time once the turn's own seconds
 * are used up. One tick handler serves both phases and tells them apart by whether the extra time
 * tag is visible, so that tag is state as well as decoration. Two plates of the same size lie at
 * the same spot, and switching between them turns the clock red.
 */
#include "table/seats/AvatarTimerComp.h"

#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using ui::ThemeProps;

namespace {

constexpr int RED_FROM = 15;
constexpr int AUDIBLE_FROM = 10;
constexpr platform::Size EXTRA_TIME_TAG{76, 18};

} // namespace

AvatarTimerComp::AvatarTimerComp(double compWidth)
    : _bg(addPlate({0, 0, compWidth, compWidth}, ThemeProps::JOIN_BUTTON_COLOR)),
      _bgRed(addPlate({0, 0, compWidth, compWidth}, ThemeProps::RED_COLOR)),
      _timerTxt(addText(ui::textStyle("AvatarTimer.LabelTxt"))), _extraTime(add<Sprite>()) {
    TextPropVO style = ui::textStyle("AvatarTimer.LabelTxt", "Extra Time");
    style.fontColor = ThemeProps::RED_COLOR;
    style.fontSize = 14;
    const auto [width, height] = EXTRA_TIME_TAG;
    // Red lettering needs a plate of its own on a red felt.
    _extraTime.addChild(addPlate({0, 0, width, height}, ThemeProps::WHITE_COLOR));
    // The text box is wider than its tag, so it starts at (76 - 100) / 2 = -12 to stay centred.
    _extraTime.addChild(addText(style, {(width - 100) / 2, -1, 100, height + 2}));
    // At 2 - 18 = -16 the tag stands above the square and overlaps its top edge by 2.
    _extraTime.setPosition((compWidth - width) / 2, 2 - height);
    setTouchable(false);
    stopCountDown();
}

void AvatarTimerComp::startCountDown(int seconds, int extraSeconds) {
    // Also hides the tag of an earlier extra time; left visible, it would make onTick() end the
    // new turn without any extra time.
    stopCountDown();
    setVisible(true);
    _extraSeconds = extraSeconds;
    // A turn whose own time is gone, or was never told, has its extra time left.
    if (seconds <= 0) {
        startExtraTime(extraSeconds);
    } else {
        _remainingTime = seconds;
        _timerTxt.setText(std::to_string(seconds));
        _mTimer = every(1s, [this] { onTick(); });
    }
    dispatch(STARTED);
}

void AvatarTimerComp::stopCountDown() {
    _mTimer.cancel();
    showRed(false);
    _extraTime.setVisible(false);
    setVisible(false);
}

void AvatarTimerComp::startExtraTime(int seconds) {
    _remainingTime = seconds;
    _extraTime.setVisible(true);
    _timerTxt.setText(std::to_string(_remainingTime));
    showRed(true);
    _mTimer = every(1s, [this] { onTick(); });
}

// With 2 seconds and 15 extra, the first tick shows 1, the second starts the extra time at 15, and
// fifteen more bring it to 0, where it stops.
void AvatarTimerComp::onTick() {
    --_remainingTime;
    // Sounds in both phases, from 10 down to and including 0.
    if (isPlayer && _remainingTime <= AUDIBLE_FROM && _remainingTime >= 0)
        playSound("timeTicker");
    if (_remainingTime > 0) {
        _timerTxt.setText(std::to_string(_remainingTime));
        showRed(_remainingTime <= RED_FROM);
    } else if (_extraTime.isVisible()) {
        // The end of the extra time stays in sight until the turn passes.
        _mTimer.cancel();
        _timerTxt.setText("0");
    } else {
        _mTimer.cancel();
        startExtraTime(_extraSeconds);
    }
}

void AvatarTimerComp::showRed(bool isRed) {
    _bg.setVisible(!isRed);
    _bgRed.setVisible(isRed);
    _timerTxt.setColor(isRed ? ThemeProps::WHITE_COLOR : ThemeProps::BLACK_COLOR);
}

} // namespace rummy::table
