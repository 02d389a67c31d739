/*
 * Wraps a plain button that is made anew for each record and can be pressed once per record.
 * `updateButton` stores the record and arms the listener; a tap disarms it, runs the action and
 * then closes the window.
 */
#include "ui/alerts/AlertButton.h"

#include "core/Global.h"
#include "core/Guarded.h"
#include "core/Text.h"

namespace rummy::ui {
namespace {

// Matches these four lowercase words exactly: "yes" becomes "Yes", while "join now" stays as it
// is.
std::string capitalised(const std::string& caption) {
    const bool isCommonWord = caption == "yes" || caption == "no" || caption == "ok" || caption == "cancel";
    return isCommonWord ? core::toUpper(caption.substr(0, 1)) + caption.substr(1) : caption;
}

} // namespace

Owned<platform::Button> AlertButton::makeButton(const std::string& caption) {
    const TextPropVO style = textStyle("General.AlertButton", caption);
    TextPropVO onDark = style;
    onDark.fontColor = ThemeProps::WHITE_COLOR;
    return getFlTextRectButton(core::Global::BUTTON_WIDTH, core::Global::BUTTON_HEIGHT,
                               ThemeProps::POSTIVE_BUT_UP_COLOR, ThemeProps::POSTIVE_BUT_OVER_COLOR, style,
                               onDark);
}

void AlertButton::updateButton(model::ButtonVO record) {
    _record = std::move(record);
    _container->removeChildren();
    Button& button = _container->addChild(makeButton(capitalised(_record.title)));
    _armed = listen(button, platform::TouchEvent::TAP, [this] { onTap(); });
}

void AlertButton::onTap() {
    // Disarmed before the action runs: if the action calls `updateButton`, cancelling afterwards
    // would kill the new listener.
    _armed.cancel();
    // A copy, because the action may give this button another record.
    if (const auto action = _record.func)
        core::guarded("AlertButton", "onTouch", action);
    // Runs for a record without an action too, which makes such a button a plain "close".
    _closeWindow();
}

} // namespace rummy::ui
