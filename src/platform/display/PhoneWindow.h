#pragma once

#include "platform/display/TouchRouter.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace rummy::platform {

/// A window that stands in for a phone: the mouse is a finger, and it turns as a player would turn the phone.
class PhoneWindow : public QQuickWindow {
public:
    PhoneWindow(Size screen, Sprite& root);

    /// The phone's screen, in its own pixels. Text inputs and pages on it take their own input first.
    QQuickItem& glass() { return *_glass; }
    void setTurned(bool turned);
    std::size_t framesDrawn() const { return _framesDrawn; }
    /// Draws as soon as the current event is over.
    void drawSoon();

private:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    QSizeF screenAsHeld() const;
    void fitMonitor();
    void placeGlass();

    Size _screen;
    bool _isTurned = false;
    std::size_t _framesDrawn = 0;
    TouchRouter _touches;
    QQuickItem* _glass;
};

} // namespace rummy::platform
