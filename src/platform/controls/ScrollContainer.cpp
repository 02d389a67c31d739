/*
 * Scrolls by shifting a content sprite beneath a fixed clip. Each change of position goes through
 * moveTo, which clamps it, shifts the content, places the thumb and calls onScrolled. A drag
 * begins in takesOverDrag, is tracked by follow, and ends in glideTo, whose tween feeds moveTo
 * until onRest is called.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace rummy::platform {
namespace {

/// How far a finger may wander and still be a tap.
constexpr double TAP_SLOP = 10;
/// A finger that has rested this long before it lifts makes no flick.
constexpr Seconds REST = 100ms;
/// A flick carries on as far as this time would at its speed.
constexpr Seconds CARRY = 250ms;
constexpr double SHORTEST_THUMB = 30;
constexpr double THUMB_INSET = 2;

} // namespace

ScrollContainer::ScrollContainer(Size size, Direction direction)
    : _size(size), _direction(direction), _content(&add<Sprite>()) {
    setClip(size);
    listen(*this, TouchEvent::TOUCH, [this](const Touch& touch) { onTouch(touch); });
}

void ScrollContainer::contentChanged() {
    // Moving to the same position clamps it anew, so content that has become shorter pulls the
    // view back to its end.
    moveTo(_position);
}

void ScrollContainer::setContentLength(std::optional<double> length) {
    _contentLength = length;
    contentChanged();
}

void ScrollContainer::setThumb(Owned<DisplayObject> thumb) {
    if (_thumb)
        removeChild(*_thumb);
    _thumb = &addChild(std::move(thumb));
    // Touches pass by the bar to the content it floats over.
    _thumb->setTouchable(false);
    placeThumb();
}

double ScrollContainer::maxScrollPosition() const {
    double length = _contentLength.value_or(0);
    if (!_contentLength)
        for (const auto& child : _content->children())
            if (const Rect box = child->bounds(); child->isVisible())
                length = std::max(length, along({box.right(), box.bottom()}));
    // Content of 500 in a view of 200 scrolls up to 300; content that fits gives 0, never a
    // negative limit.
    return length > viewLength() ? length - viewLength() : 0;
}

void ScrollContainer::scrollTo(double position) {
    // A glide left running would overwrite the new position at its next update. onRest is not
    // called on this path.
    _glide.cancel();
    moveTo(position);
}

void ScrollContainer::setWidth(double width) {
    _size.width = width;
    setClip(_size);
    contentChanged();
}

void ScrollContainer::setHeight(double height) {
    _size.height = height;
    setClip(_size);
    contentChanged();
}

void ScrollContainer::glideTo(double position) {
    _glideGoal = std::clamp(position, 0.0, maxScrollPosition());
    // Nothing is left to animate, but subclasses still have to hear that the content rests.
    if (_glideGoal == _position) {
        _glide.cancel();
        return onRest();
    }
    // The time is that of 400 points a second, within limits: 200 points take 0.5 s, 40 points 0.2
    // s and 1000 points 1.2 s.
    const Seconds duration{std::clamp(std::abs(_glideGoal - _position) / 400, 0.2, 1.2)};
    _glide = animate({.duration = duration,
                      .easing = Easing::QuintOut,
                      .onUpdate = [this, from = _position](
                                      double progress) { moveTo(std::lerp(from, _glideGoal, progress)); },
                      .onComplete = [this] { onRest(); }});
}

DisplayObject* ScrollContainer::hitTestInside(Point point) {
    if (!covers(point))
        return nullptr;
    // A finger that stops a glide must not press whatever happens to be passing under it.
    const bool isRushing = _glide.isActive() && std::abs(_glideGoal - _position) > TAP_SLOP;
    DisplayObject* hit = isRushing ? nullptr : Sprite::hitTestInside(point);
    // Falling back to the container lets a drag start on empty space between the children too.
    return hit ? hit : this;
}

bool ScrollContainer::takesOverDrag(Point stageStart, Point stageNow) {
    const Point start = globalToLocal(stageStart);
    const Point moved = globalToLocal(stageNow) - start;
    const double forward = std::abs(along(moved));
    // Swapping the coordinates makes along() return the part across the scroll direction.
    const double sideways = std::abs(along({moved.y, moved.x}));
    if (!_isScrollEnabled || !(forward > TAP_SLOP) || forward < sideways || maxScrollPosition() <= 0)
        return false;
    // Starting from the first touch, not from the present one, makes the next move include the
    // slop, so the content catches up with the finger.
    _drag = Drag{along(start), Clock::current().elapsed()};
    return true;
}

void ScrollContainer::onTouch(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Began:
        _drag.reset();
        _glide.cancel();
        break;
    case TouchPhase::Moved:
        if (_drag)
            follow(along(globalToLocal(touch.stagePoint)));
        break;
    case TouchPhase::Ended: {
        const bool isFlick = _drag && Clock::current().elapsed() - _drag->time < REST;
        // At 800 points a second a flick adds 200 points. A touch without a drag comes here as
        // well, so a glide that it stopped still settles on a resting place.
        glideTo(restingPlace(_position + (isFlick ? _drag->speed * CARRY.count() : 0)));
        _drag.reset();
        break;
    }
    case TouchPhase::Cancelled:
        break;
    }
}

void ScrollContainer::follow(double finger) {
    const Seconds now = Clock::current().elapsed();
    // The content follows the finger, so the position runs against it: a finger going from 100 to
    // 92 adds 8.
    const double step = _drag->finger - finger;
    // Blends each new speed in at 60 percent to even out jitter: 8 points in 10 ms are 800 a
    // second, which lifts a speed of 0 to 480. Two touches at the same time would divide by zero
    // and are left out, and very short gaps count as 4 ms.
    if (const Seconds passed = now - _drag->time; passed > 0s)
        _drag->speed = std::lerp(_drag->speed, step / std::max<Seconds>(passed, 4ms).count(), 0.6);
    _drag->finger = finger;
    _drag->time = now;
    moveTo(_position + step);
}

void ScrollContainer::moveTo(double position) {
    _position = position > 0 ? std::min(position, maxScrollPosition()) : 0;
    _content->setPosition(_direction == Direction::Vertical ? Point{0, -_position} : Point{-_position, 0});
    placeThumb();
    onScrolled();
}

void ScrollContainer::placeThumb() {
    if (!_thumb)
        return;
    const double overflow = maxScrollPosition();
    _thumb->setVisible(overflow > 0);
    // The offset below divides by the overflow.
    if (overflow <= 0)
        return;
    // The thumb takes the share of the view that the view has of the content. With a view of 200
    // and an overflow of 300 it is 80 long, and at position 150 it sits at 60, halfway along its
    // free 120.
    const double length = std::max(viewLength() * viewLength() / (viewLength() + overflow), SHORTEST_THUMB);
    const double offset = (viewLength() - length) * _position / overflow;
    if (_direction == Direction::Vertical) {
        _thumb->setHeight(length);
        _thumb->setPosition(_size.width - _thumb->width() - THUMB_INSET, offset);
    } else {
        _thumb->setWidth(length);
        _thumb->setPosition(offset, _size.height - _thumb->height() - THUMB_INSET);
    }
}

} // namespace rummy::platform
