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
/// Of a notice that lets touches through: where its middle lies across the canvas, its rise above the centre
/// in bands, and the room beside its text.
constexpr double ASIDE_CENTRE = 0.8;
constexpr double ASIDE_RISE = 3.25;
constexpr double ASIDE_PADDING = 16;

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
    _isCancelDue = false;
    _message->setText(message);
    // Which lays it out.
    holdTouches(true);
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
    if (!_cancel)
        return;
    _cancel->setVisible(holds && _isCancelDue);
    onOrientationChange();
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
    const double middle = (Global::fullHeight() - BAND_HEIGHT) / 2;
    if (!isTouchable()) {
        // The player is using the middle: the cards in hand and the piles. The notice stands aside, beside
        // the piles, above where the other band of a table lies.
        const double width = _message->textSize().width + 2 * ASIDE_PADDING;
        _band->setWidth(width);
        _band->setPosition(std::round(Global::fullWidth() * ASIDE_CENTRE - width / 2),
                           middle - ASIDE_RISE * BAND_HEIGHT);
        _message->setWidth(width);
        _message->setPosition(_band->position());
        return;
    }
    _band->setWidth(Global::fullWidth());
    // Above the centre by a band and a half: the app's band, below, may sit lower by the title bar's height,
    // never higher.
    const double rise = _place == Place::AboveCentre ? 1.5 * BAND_HEIGHT : 0;
    _band->setPosition(0, middle - rise);
    _message->setPosition(0, _band->y());
    // At the end of the band rather than at the top, where the lobby's bars have their labels.
    _cancel->setY(_band->y() + (BAND_HEIGHT - CANCEL.height) / 2);
}

void QVMessageWaitingComp::showBand(bool visible) {
    if (!_band)
        return;
    _band->setVisible(visible);
    _message->setVisible(visible);
}

} // namespace rummy::ui
