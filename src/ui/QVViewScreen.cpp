#include "ui/QVViewScreen.h"

#include "core/Global.h"
#include "model/events/AppUIEvent.h"

namespace rummy::ui {

using core::Global;

QVViewScreen::QVViewScreen() : QVView(model::AppUIEvent::CHANGE_SCREEN_VIEW_FOR_ORIENTATION) {}

void QVViewScreen::setObjectPosition(DisplayObject& object, const core::Xml& element) {
    object.setPosition(layoutPosition(element) + platform::Point{0, Global::Y_ADJUST_VALUE});
}

void QVViewScreen::animateToView() {
    updateViewBeforeDisplay();
    setX(0);
    setVisible(true);
    onDisplay();
}

void QVViewScreen::animateToRight() {
    setX(Global::fullWidth());
    // Turning the canvas widens it, which would bring a parked screen back into sight.
    setVisible(false);
    onHide();
}

} // namespace rummy::ui
