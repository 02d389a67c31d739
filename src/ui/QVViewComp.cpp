/*
 * Places components with both letterbox offsets and slides them into view between two hooks.
 */
#include "ui/QVViewComp.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "model/events/AppUIEvent.h"

namespace rummy::ui {

using core::Global;

QVViewComp::QVViewComp() : QVView(model::AppUIEvent::CHANGE_COMP_VIEW_FOR_ORIENTATION) {}

void QVViewComp::setObjectPosition(DisplayObject& object, const core::Xml& element) {
    object.setPosition(layoutPosition(element) +
                       platform::Point{Global::X_ADJUST_VALUE, Global::Y_ADJUST_VALUE});
}

void QVViewComp::animateToView(platform::Seconds delay) {
    // Runs at once, even when the slide is delayed, whereas `onDisplay` waits until the slide has
    // ended.
    updateViewBeforeDisplay();
    animate({.x = 0,
             .duration = core::GameProps::ANIMATION_DURATION,
             .delay = delay,
             .easing = platform::Easing::QuintOut,
             .onComplete = [this] { onDisplay(); }});
}

} // namespace rummy::ui
