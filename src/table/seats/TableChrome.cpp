#include "table/seats/TableChrome.h"

#include "core/Lib.h"
#include "model/QVAppModel.h"
#include "platform/display/Stage.h"
#include "table/seats/AvatarTimerComp.h"
#include "ui/Layout.h"

#include <fmt/format.h>

namespace rummy::table {

using model::QVAppModel;

void TimerComp::createView() {
    addImage("clock");
    _time = &addText(ui::textStyle("TimerCompText.Timer"));
    // A turn's countdown ticks from the moment that the turn began. Ticking with it, the clock changes the
    // screen once a second, not twice: it shows the nearest whole second, which any moment serves.
    listen(*stage(), AvatarTimerComp::STARTED, [this] {
        if (_timer.isActive())
            tickFromNow();
    });
}

void TimerComp::startTime() {
    // The start is this clock's own, since two tables may be open.
    _start = core::Lib::getTimer();
    tickFromNow();
}

void TimerComp::tickFromNow() {
    _timer = every(1s, [this] {
        const auto seconds = std::lround((core::Lib::getTimer() - _start) / 1000);
        _time->setText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    });
}

void ConnectionStatusComp::createView() {
    _signal = &addImage("signalOn", {}, 0.52);
    updateState();
}

void ConnectionStatusComp::updateState() {
    const bool isOn = QVAppModel::getInstance().isConnected && _isTableConnected;
    if (_signal)
        _signal->setTexture(getNewAppUITexture(isOn ? "signalOn" : "signalOff"));
}

void ConnectionStatusComp::setTableConnected(bool isConnected) {
    _isTableConnected = isConnected;
    updateState();
}

void UserNameComp::createView() {
    addImage("usernameicon");
    addText(ui::textStyle("UserNameText.Label", QVAppModel::alias()));
}

void WatchModeInfo::createView() {
    Label& label = addText(ui::textStyle("WatchModeMessage.Info", ui::langText("WatchModeMessage")));
    Image& icon = addImage("watchIcon");
    icon.setY((label.height() - icon.height()) / 2);
    label.setX(icon.width() - 14);
    setTouchable(false);
}

} // namespace rummy::table
