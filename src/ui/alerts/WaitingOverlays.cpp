#include "ui/alerts/WaitingOverlays.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "model/events/AppUIEvent.h"
#include "ui/alerts/Shade.h"

#include <fmt/format.h>

namespace rummy::ui {

using core::Global;

namespace {

constexpr platform::Size CANCEL{80, 33};
constexpr double BAND_HEIGHT = 40;

model::TextPropVO waitingStyle(std::string_view name, double size, Color color) {
    model::TextPropVO style = QVSprite::getTextVO(layoutAt(fmt::format("UI.WaitingText.{}", name)));
    style.fontSize = size;
    style.fontColor = color;
    return style;
}

} // namespace

void WaitingOverlay::onAddedToStage() {
    if (!_shade)
        setVisible(false);
}

void WaitingOverlay::createParts(double shadeAlpha, const TextPropVO& messageStyle) {
    _shade = &addChildAt(makeOwned<Shade>(shadeAlpha), 0);
    TextPropVO caption = waitingStyle("MsgText", 14, ThemeProps::BLACK_COLOR);
    caption.text = "Cancel";
    _cancel = &addChild(getFlTextRectButton(CANCEL.width, CANCEL.height, ThemeProps::JOIN_BUTTON_COLOR,
                                            ThemeProps::JOIN_BUTTON_OVER_COLOR, caption));
    _cancel->setTouchMargin(12);
    listen(*_cancel, platform::TouchEvent::TAP, [this] { destroy(); });
    _message = &addChild(getLabel(messageStyle));
}

void WaitingOverlay::onOrientationChange() {
    if (!_shade)
        return;
    _shade->coverCanvas();
    _message->setWidth(Global::fullWidth());
    _cancel->setPosition(Global::fullWidth() - CANCEL.width - 20, 10);
}

void WaitingOverlay::showMessage(const std::string& message, bool offersCancel) {
    if (!_shade)
        createView();
    onOrientationChange();
    _isCancelDue = false;
    holdTouches(true);
    _message->setText(message);
    setVisible(true);
    // Never withdrawn, so that waits that follow each other closely cannot put Cancel off for ever.
    if (offersCancel)
        after(5s, [this] {
            _isCancelDue = true;
            holdTouches(isTouchable());
        });
}

void WaitingOverlay::holdTouches(bool holds) {
    setTouchable(holds);
    if (_cancel)
        _cancel->setVisible(holds && _isCancelDue);
}

void QVWaitingComp::createView() {
    TextPropVO style = waitingStyle("MsgText", 25, ThemeProps::WHITE_COLOR);
    style.height = 130;
    // Or the message would run into the texts beneath it.
    _band = &addChild(getFLRectSprite(1, 2 * BAND_HEIGHT, ThemeProps::BLACK_COLOR));
    _band->setAlpha(0.85);
    createParts(0.6, style);
}

void QVWaitingComp::destroy() {
    setVisible(false);
    dispatch(model::AppUIEvent::WAITING_CLOSED);
}

void QVWaitingComp::onOrientationChange() {
    if (!_band)
        return;
    WaitingOverlay::onOrientationChange();
    _message->setY((Global::fullHeight() - _message->height()) / 2 - core::GameProps::TOPBAR_HEIGHT);
    _band->setWidth(Global::fullWidth());
    _band->setY(_message->y() + (_message->height() - _band->height()) / 2);
}

void QVMessageWaitingComp::createView() {
    _band = &addChild(getFLRectSprite(1, BAND_HEIGHT, ThemeProps::WHITE_COLOR));
    // Any paler, and black text could not be read over a dark table.
    _band->setAlpha(0.8);
    createParts(0, waitingStyle("SocketMsgText", 15, ThemeProps::BLACK_COLOR));
    showBand(false);
}

void QVMessageWaitingComp::showWaitingScreen(const std::string& message, bool hideCancel) {
    showMessage(message, !hideCancel);
    _bandDelay = after(1s, [this] { showBand(true); });
}

void QVMessageWaitingComp::destroy() {
    _bandDelay.cancel();
    showBand(false);
    setVisible(false);
}

void QVMessageWaitingComp::onOrientationChange() {
    if (!_band)
        return;
    WaitingOverlay::onOrientationChange();
    _band->setWidth(Global::fullWidth());
    // Above the centre by a band and a half: the app's band, below, may sit lower by the title bar's height,
    // never higher.
    const double rise = _place == Place::AboveCentre ? 1.5 * BAND_HEIGHT : 0;
    _band->setY((Global::fullHeight() - BAND_HEIGHT) / 2 - rise);
    _message->setY(_band->y());
}

void QVMessageWaitingComp::showBand(bool visible) {
    if (!_band)
        return;
    _band->setVisible(visible);
    _message->setVisible(visible);
}

} // namespace rummy::ui
