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
    _extraTime.addChild(addText(style, {(width - 100) / 2, -1, 100, height + 2}));
    _extraTime.setPosition((compWidth - width) / 2, 2 - height);
    setTouchable(false);
    stopCountDown();
}

void AvatarTimerComp::startCountDown(int seconds) {
    stopCountDown();
    _remainingTime = seconds;
    _timerTxt.setText(std::to_string(std::max(seconds, 0)));
    _mTimer = every(1s, [this] { onTick(); });
    setVisible(true);
    dispatch(STARTED);
}

void AvatarTimerComp::stopCountDown() {
    _mTimer.cancel();
    showRed(false);
    _extraTime.setVisible(false);
    setVisible(false);
}

void AvatarTimerComp::onTick() {
    // A countdown that starts at 0 has no extra time to go to.
    const bool hasRunOut = _remainingTime == 1;
    _remainingTime = std::max(_remainingTime, 1) - 1;
    if (isPlayer && _remainingTime <= AUDIBLE_FROM)
        playSound("timeTicker");

    if (hasRunOut && _extraTime.isVisible()) {
        _mTimer.cancel();
    } else if (hasRunOut) {
        _remainingTime = EXTRA_SECONDS;
        _extraTime.setVisible(true);
    }
    _timerTxt.setText(std::to_string(_remainingTime));
    showRed(_remainingTime <= RED_FROM);
}

void AvatarTimerComp::showRed(bool isRed) {
    _bg.setVisible(!isRed);
    _bgRed.setVisible(isRed);
    _timerTxt.setColor(isRed ? ThemeProps::WHITE_COLOR : ThemeProps::BLACK_COLOR);
}

} // namespace rummy::table
