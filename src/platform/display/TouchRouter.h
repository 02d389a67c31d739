#pragma once

#include "platform/display/Sprite.h"

namespace rummy::platform {

/// Carries one finger to the display tree. The object first touched keeps the touch, unless a scroll takes it
/// over.
class TouchRouter {
public:
    explicit TouchRouter(Sprite& root) : _root(root) {}

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void cancel();
    /// A mouse that moves with no button down; none when it has left.
    void hover(std::optional<Point> point);

private:
    void offerDrag(Point point);
    static void tap(DisplayObject& target, Point point);

    Sprite& _root;
    Ref<DisplayObject> _target;
    Ref<DisplayObject> _hovered;
    Point _start;
    Point _last;
    bool _isScrolling = false;
};

} // namespace rummy::platform
