/*
 * Turns one pointer's presses, moves and releases into touch events on the object hit at the
 * press, and into taps. `_target` holds that object until a release or cancel empties it, or a
 * scroller replaces it. Once `_isScrolling` is set, moves look for no other scroller and the
 * release makes no tap.
 */
#include "platform/display/TouchRouter.h"

namespace rummy::platform {

void TouchRouter::press(Point point) {
    cancel();
    _target = _root.hitTest(point);
    _start = _last = point;
    _isScrolling = false;
    if (_target)
        _target->dispatch(TouchEvent::TOUCH, {TouchPhase::Began, point});
}

void TouchRouter::move(Point point) {
    if (std::exchange(_last, point) == point)
        return;
    if (!_isScrolling)
        offerDrag(point);
    if (_target)
        _target->dispatch(TouchEvent::TOUCH, {TouchPhase::Moved, point});
}

void TouchRouter::release(Point point) {
    // Emptied before the dispatch, so a listener that calls `cancel` or `press` cannot send this
    // target a second ending.
    const Ref<DisplayObject> target = std::exchange(_target, {});
    if (target)
        target->dispatch(TouchEvent::TOUCH, {TouchPhase::Ended, point});
    if (target && target->isShowing() && !_isScrolling)
        tap(*target, point);
}

void TouchRouter::cancel() {
    if (const auto target = std::exchange(_target, {}))
        target->dispatch(TouchEvent::TOUCH, {TouchPhase::Cancelled, _last});
}

void TouchRouter::hover(std::optional<Point> point) {
    const Ref<DisplayObject> now = point ? _root.hitTest(*point) : nullptr;
    if (now == _hovered)
        return;
    if (_hovered)
        _hovered->setHovered(false);
    _hovered = now;
    if (_hovered)
        _hovered->setHovered(true);
}

void TouchRouter::offerDrag(Point point) {
    for (DisplayObject* object = _target.get(); object; object = object->parent()) {
        if (!object->takesOverDrag(_start, point))
            continue;
        const Ref<DisplayObject> scroller = object;
        if (scroller != _target)
            cancel();
        // A scroller that was not the target gets no Began: its first event is the Moved that
        // `move` dispatches next.
        _target = scroller;
        _isScrolling = true;
        return;
    }
}

void TouchRouter::tap(DisplayObject& target, Point point) {
    for (DisplayObject* object = &target; object; object = object->parent())
        if (object->covers(object->globalToLocal(point)) && object->handleTap())
            return;
}

} // namespace rummy::platform
