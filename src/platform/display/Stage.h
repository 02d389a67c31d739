#pragma once

#include "platform/display/Sprite.h"

class QQuickWindow;

namespace rummy::platform {

class PhoneWindow;

/// The root of the displayed tree: an upright phone's screen, in pixels. The launcher and the game module
/// share it, and talk to each other by events on it.
class Stage final : public Sprite {
public:
    /// The renderer is ready again after it was lost. The first time comes before any game code runs.
    static constexpr Event<> CONTEXT_CREATED{"contextCreated"};
    /// Views have been added, removed, raised, shown or hidden. One later event tells of them all.
    static constexpr Event<> RESTACKED{"restacked"};

    /// The newest stage is the current one. Its window is reduced to fit the monitor, where there is one.
    explicit Stage(Size screen);
    ~Stage() override;
    static Stage& current();

    double screenWidth() const { return _screen.width; }
    double screenHeight() const { return _screen.height; }
    Rect localBounds() const override { return {0, 0, _screen.width, _screen.height}; }

    /// Lies above every other child and is never turned; see `Overlaid`.
    Sprite& overlay() { return *_overlay; }
    /// Whether a touch in the middle of the object would reach something drawn over it, the overlay aside.
    bool isCovered(const DisplayObject& object) const;
    /// Takes the keyboard away from whichever text input has it.
    void clearFocus();

    /// Contains "software" when no GPU draws.
    std::string driverDescription() const;
    std::size_t framesDrawn() const;
    /// Draws the changes made so far as soon as the current event is over, without waiting to see whether
    /// more follow: for a change that the player is waiting to see.
    void drawSoon();

    QQuickWindow& window() const;
    /// Where a point of the screen shows in the window, which may be reduced and turned.
    Point toWindow(Point point) const;

private:
    friend class DisplayObject;
    friend class Sprite;

    DisplayObject* hitTestInside(Point point) override;
    void onChildrenChanged(const Sprite* parent);
    void onTransformChanged(DisplayObject& object);
    void turnWindow();

    Size _screen;
    std::unique_ptr<PhoneWindow> _window;
    Sprite* _overlay = nullptr;
    Ref<DisplayObject> _turnedCanvas;
    Slot _restacked;
    Stage* _previous;
};

} // namespace rummy::platform
