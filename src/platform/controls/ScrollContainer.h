#pragma once

#include "platform/display/Sprite.h"

namespace rummy::platform {

enum class Direction { Vertical, Horizontal };

/// A window onto content that is longer than it. It follows a drag along its direction, which cancels the tap
/// beneath, and glides on after a flick. Containers nest: a drag goes to the innermost one that can move that
/// way.
class ScrollContainer : public Sprite {
public:
    explicit ScrollContainer(Size size, Direction direction = Direction::Vertical);

    /// Where the children go.
    Sprite& content() { return *_content; }
    /// To be called when the content has changed its length.
    void contentChanged();
    /// Fixes the content's length, which otherwise reaches to the far edge of its visible children.
    void setContentLength(std::optional<double> length);
    /// A scroll bar that floats over the content whenever that overflows.
    void setThumb(Owned<DisplayObject> thumb);
    void setScrollEnabled(bool enabled) { _isScrollEnabled = enabled; }

    double scrollPosition() const { return _position; }
    double maxScrollPosition() const;
    void scrollTo(double position);

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    double viewLength() const { return along({_size.width, _size.height}); }
    void glideTo(double position);
    virtual void onScrolled() {}
    /// The finger has lifted, and any glide has ended.
    virtual void onRest() {}
    /// Where a glide that would end at this position should end.
    virtual double restingPlace(double position) const { return position; }

private:
    DisplayObject* hitTestInside(Point point) override;
    bool takesOverDrag(Point stageStart, Point stageNow) override;
    void onTouch(const Touch& touch);
    void follow(double finger);
    void moveTo(double position);
    void placeThumb();
    double along(Point point) const { return _direction == Direction::Vertical ? point.y : point.x; }

    struct Drag {
        double finger;
        Seconds time;
        /// Of the scroll position, in points a second.
        double speed = 0;
    };

    Size _size;
    Direction _direction;
    Sprite* _content;
    DisplayObject* _thumb = nullptr;
    std::optional<double> _contentLength;
    double _position = 0;
    bool _isScrollEnabled = true;
    std::optional<Drag> _drag;
    Slot _glide;
    double _glideGoal = 0;
};

} // namespace rummy::platform
