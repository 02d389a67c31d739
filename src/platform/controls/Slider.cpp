/*
 * Keeps a number and the thumb's place in step. setValue rounds, clamps and moves the thumb
 * silently, while touches go through choose, which dispatches CHANGE if the value came out
 * different.
 */
#include "platform/controls/Slider.h"

#include <algorithm>
#include <cmath>

namespace rummy::platform {

Slider::Slider(double width, Owned<DisplayObject> track, Owned<DisplayObject> thumb) : _width(width) {
    track->setWidth(width);
    // Centres both parts on one line: heights of 10 and 30 put the track at 10 and the thumb at 0.
    const double middle = std::max(track->height(), thumb->height()) / 2;
    track->setY(middle - track->height() / 2);
    thumb->setY(middle - thumb->height() / 2);
    addChild(std::move(track));
    _thumb = &addChild(std::move(thumb));
    listen(*this, TouchEvent::TOUCH, [this](const Touch& touch) { onTouch(touch); });
}

void Slider::setRange(double minimum, double maximum, double step, double page) {
    _minimum = minimum;
    _maximum = std::max(minimum, maximum);
    _step = step;
    _page = page;
    setValue(_value);
}

void Slider::setValue(double value) {
    const double stepped = _minimum + std::round((value - _minimum) / _step) * _step;
    // The maximum need not lie on a step: from 0 to 25 in steps of 10, 24 gives 20 but 25 stays
    // 25.
    _value = value < _maximum ? std::min(std::max(stepped, _minimum), _maximum) : _maximum;
    _thumb->setX(_maximum > _minimum ? travel() * (_value - _minimum) / (_maximum - _minimum) : travel());
}

void Slider::onTouch(const Touch& touch) {
    const double finger = globalToLocal(touch.stagePoint).x;
    if (touch.phase == TouchPhase::Began) {
        const double offset = finger - _thumb->x();
        // Without a grip, later moves of this touch are ignored.
        _grip = offset >= 0 && offset <= _thumb->width() ? std::optional(offset) : std::nullopt;
        if (!_grip)
            choose(_value + std::copysign(_page, offset));
    } else if (touch.phase == TouchPhase::Moved && _grip) {
        // A finger beyond the track gives a value outside the range, which setValue clamps.
        choose(std::lerp(_minimum, _maximum, (finger - *_grip) / travel()));
    }
}

void Slider::choose(double value) {
    const double before = _value;
    setValue(value);
    if (_value != before)
        dispatch(CHANGE, _value);
}

} // namespace rummy::platform
