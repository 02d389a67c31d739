#pragma once

#include "platform/display/Sprite.h"

namespace rummy::platform {

/// Picks a number by dragging a thumb along a horizontal track. A tap on the track moves it a page that way.
class Slider : public Sprite {
public:
    /// The player has changed the value.
    static constexpr Event<double> CHANGE{"change"};

    /// The track is stretched to the width.
    Slider(double width, Owned<DisplayObject> track, Owned<DisplayObject> thumb);

    /// Values lie whole steps above the minimum, or at the maximum. With equal ends the slider is fixed.
    void setRange(double minimum, double maximum, double step = 1, double page = 10);
    double value() const { return _value; }
    void setValue(double value);
    DisplayObject& thumb() const { return *_thumb; }

private:
    DisplayObject* hitTestInside(Point point) override { return covers(point) ? this : nullptr; }
    void onTouch(const Touch& touch);
    void choose(double value);
    double travel() const { return _width - _thumb->width(); }

    double _width;
    DisplayObject* _thumb = nullptr;
    double _minimum = 0;
    double _maximum = 0;
    double _step = 1;
    double _page = 10;
    double _value = 0;
    /// Where on the thumb the finger holds it.
    std::optional<double> _grip;
};

} // namespace rummy::platform
