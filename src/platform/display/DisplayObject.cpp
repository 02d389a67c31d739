/*
 * Keeps an object's place, look and tweens, and carries them over to the QQuickItem that shows it.
 * The setters of position, scale, rotation and pivot drop unusable or unchanged values and then go
 * through applyTransform(), which works the whole transform out anew from the fields and tells the
 * stage. Filters come down from the parent through refreshFilter(), while bounds are mapped up
 * through the ancestors by toStage().
 */
#include "platform/display/DisplayObject.h"

#include "platform/EventScope.h"
#include "platform/animation/RunningTween.h"
#include "platform/display/Stage.h"

#include <QMatrix4x4>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace rummy::platform {
namespace {

/// Values may be worked out from what a server sent, and the renderer rounds them to integers.
bool isDrawable(double value) {
    // The comparison is false for NaN as well, so this one test refuses NaN, infinities and huge
    // numbers.
    return std::abs(value) < 1e8;
}

/// Keeps quarter turns exact, so that turned pictures stay on the pixel grid.
double snapped(double value) {
    // In doubles the cosine of a quarter turn is about 6e-17 rather than 0.
    return std::abs(value) < 1e-12 ? 0 : value;
}

} // namespace

/// The linear part of the object's transform; the item's position does the rest.
class DisplayObject::ItemTransform : public QQuickTransform {
public:
    explicit ItemTransform(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    void set(const QTransform& transform) {
        if (std::exchange(_transform, transform) != transform)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

private:
    QTransform _transform;
};

DisplayObject::DisplayObject(std::unique_ptr<QQuickItem> item) : _item(std::move(item)) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(Point position) {
    if (isDrawable(position.x) && isDrawable(position.y) && std::exchange(_position, position) != position)
        applyTransform();
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    const Point scale{scaleX, scaleY};
    if (isDrawable(scaleX) && isDrawable(scaleY) && std::exchange(_scale, scale) != scale)
        applyTransform();
}

void DisplayObject::setRotation(double radians) {
    if (isDrawable(radians) && std::exchange(_rotation, radians) != radians)
        applyTransform();
}

void DisplayObject::setPivot(Point pivot) {
    if (isDrawable(pivot.x) && isDrawable(pivot.y) && std::exchange(_pivot, pivot) != pivot)
        applyTransform();
}

void DisplayObject::setWidth(double width) {
    // Scales against the unscaled width: a natural 200 set to 50 gives a scale of 0.25. An object
    // without width keeps its scale, which avoids a division by zero. The length runs along the
    // object's own axis, so once it is turned width() answers something else.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(std::max(width, 0.0) / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(std::max(height, 0.0) / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    if (!isDrawable(alpha))
        return;
    _alpha = std::clamp(alpha, 0.0, 1.0);
    _item->setOpacity(_alpha);
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(_isVisible, visible) == visible)
        return;
    _item->setVisible(visible);
    if (_stage)
        _stage->onChildrenChanged(_parent);
}

bool DisplayObject::isShowing() const {
    return _stage && _isVisible && (!_parent || _parent->isShowing());
}

void DisplayObject::setFilter(const ColorMatrix& filter) {
    _filter = filter;
    refreshFilter();
}

void DisplayObject::refreshFilter() {
    // The parent's effective filter already holds those of its ancestors, so one step up is
    // enough, provided that a parent is refreshed before its children.
    const bool inherits = _parent && _parent->_effectiveFilter != ColorMatrix{};
    const ColorMatrix filter = inherits ? _filter.then(_parent->_effectiveFilter) : _filter;
    if (std::exchange(_effectiveFilter, filter) != filter)
        onFilterChanged();
}

void DisplayObject::bringToFront() {
    if (_parent)
        _parent->addChild(*this);
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    // Goes up to the stage and down again into `space`. The result is an upright box there, so it
    // can be larger than a turned object. A space scaled to zero has no inverse and gives NaN.
    return toStage().then(space.toStage().inverted()).map(localBounds());
}

DisplayObject* DisplayObject::hitTest(Point point) {
    // Visibility and touchability are settled here, so overrides of hitTestInside() need not ask
    // about this object again.
    return _isVisible && _isTouchable ? hitTestInside(point) : nullptr;
}

DisplayObject* DisplayObject::hitTestInside(Point point) {
    return covers(point) ? this : nullptr;
}

bool DisplayObject::handleTap() {
    if (!hasListener(TouchEvent::TAP))
        return false;
    dispatch(TouchEvent::TAP);
    return true;
}

Handle DisplayObject::animate(Tween tween) {
    // The list holds weak pointers; dropping the dead ones here keeps it from growing with each
    // tween ever started.
    std::erase_if(_tweens, [](const auto& known) { return known.expired(); });
    const auto running = std::make_shared<RunningTween>(*this, std::move(tween));
    _tweens.push_back(running);
    Handle handle = own(running);
    running->schedule();
    return handle;
}

void DisplayObject::cancelTweens() {
    // The list is emptied before the tweens end, so one started meanwhile would land in the fresh
    // list and not disturb this loop.
    for (const auto& known : std::exchange(_tweens, {}))
        if (const auto tween = known.lock())
            tween->end();
}

bool DisplayObject::isAnimating() const {
    return std::ranges::any_of(_tweens, [](const auto& known) { return Handle(known.lock()).isActive(); });
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

Transform DisplayObject::transform() const {
    const double cos = _rotation == 0 ? 1 : snapped(std::cos(_rotation));
    const double sin = _rotation == 0 ? 0 : snapped(std::sin(_rotation));
    Transform result{_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos};
    // The position is where the pivot lands in the parent. With position (100, 50), pivot (10, 0)
    // and a quarter turn, the pivot maps to (0, 10), so the origin lies at (100, 40). The offsets
    // of `result` must still be zero when the pivot is mapped.
    const Point origin = _position - result.map(_pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Transform DisplayObject::toStage() const {
    return _parent ? transform().then(_parent->toStage()) : transform();
}

void DisplayObject::applyTransform() {
    const Transform now = transform();
    _item->setPosition({now.tx, now.ty});
    // The shift is left out here because the item's position already holds it; otherwise it would
    // count twice.
    const QTransform linear(now.a, now.b, now.c, now.d, 0, 0);
    if (!_itemTransform && !linear.isIdentity())
        _itemTransform = new ItemTransform(*_item);
    // Once made, the transform is also set back to identity, or the item would keep its last turn
    // or scale.
    if (_itemTransform)
        _itemTransform->set(linear);
    if (_stage)
        _stage->onTransformChanged(*this);
}

void DisplayObject::setStage(Stage* stage) {
    // Leaving the stage passes null and raises no event. `_stage` is already the new one when
    // onAddedToStage() runs.
    if (std::exchange(_stage, stage) != stage && stage)
        runEvent("addedToStage", [this] { onAddedToStage(); });
}

} // namespace rummy::platform
