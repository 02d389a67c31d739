/*
 * Shows the phone's screen as one item, the glass, scaled, turned and centred in a desktop window.
 * Presses, drags and releases reach the glass, which hands them to the `TouchRouter` in the
 * phone's own pixels; hovering is taken from the window's events and mapped to the same pixels.
 */
#include "platform/display/PhoneWindow.h"

#include "platform/EventScope.h"

#include <QGuiApplication>
#include <QScreen>

namespace rummy::platform {
namespace {

// Event positions arrive in the item's own coordinates, with scale and rotation already undone, so
// the router needs no conversion.
class Glass : public QQuickItem {
public:
    Glass(QQuickItem* parent, TouchRouter& touches) : QQuickItem(parent), _touches(touches) {
        setAcceptedMouseButtons(Qt::LeftButton);
        setClip(true);
    }

private:
    static Point pointOf(const QMouseEvent* event) { return {event->position().x(), event->position().y()}; }

    void mousePressEvent(QMouseEvent* event) override {
        runEvent("touch", [&] {
            forceActiveFocus();
            _touches.press(pointOf(event));
        });
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        runEvent("touch", [&] { _touches.move(pointOf(event)); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        runEvent("touch", [&] { _touches.release(pointOf(event)); });
    }

    // When something else takes the mouse over, no release follows, so the touch has to end here.
    void mouseUngrabEvent() override {
        runEvent("touch", [&] { _touches.cancel(); });
    }

    TouchRouter& _touches;
};

} // namespace

// The glass is owned by its parent item, so `_glass` is a plain pointer. It keeps the phone's size
// for good; only its scale, rotation and position change.
PhoneWindow::PhoneWindow(Size screen, Sprite& root)
    : _screen(screen), _touches(root), _glass(new Glass(contentItem(), _touches)) {
    setTitle(QStringLiteral("Rummy"));
    setColor(Qt::black);
    _glass->setSize({screen.width, screen.height});
    connect(this, &QQuickWindow::frameSwapped, [this] { ++_framesDrawn; });
    fitMonitor();
}

// Fitting also resets the window's size, so it is done only on a real turn.
void PhoneWindow::setTurned(bool turned) {
    if (std::exchange(_isTurned, turned) != turned)
        fitMonitor();
}

void PhoneWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    placeGlass();
}

void PhoneWindow::drawSoon() {
    // Otherwise the toolkit waits some milliseconds after a change, in case more of them follow.
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
}

/// Hovering is read here, because an item that asks for it is asked again at every frame.
bool PhoneWindow::event(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        _touches.hover(std::nullopt);
    } else if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF point = _glass->mapFromScene(mouse->position());
        // While a button is held the movement is a drag, which the glass reports, so nothing is
        // hovered.
        _touches.hover(mouse->buttons() == Qt::NoButton ? std::optional(Point{point.x(), point.y()})
                                                        : std::nullopt);
    }
    // Passed on in every case, since the base class delivers the mouse to the items and handles
    // the update request from `drawSoon()`.
    return QQuickWindow::event(event);
}

QSizeF PhoneWindow::screenAsHeld() const {
    const QSizeF upright(_screen.width, _screen.height);
    return _isTurned ? upright.transposed() : upright;
}

void PhoneWindow::fitMonitor() {
    QSizeF wanted = screenAsHeld();
    if (QGuiApplication::platformName() != u"offscreen") {
        // Some room is left for the window's frame.
        const QSizeF room = screen()->availableSize().shrunkBy({0, 40, 0, 0});
        // Bounding the room by the wanted size means the window only ever shrinks: a 750 by 1334
        // screen with 1920 by 1040 of room becomes about 585 by 1040.
        wanted = wanted.scaled(room.boundedTo(wanted), Qt::KeepAspectRatio);
    }
    resize(wanted.toSize());
    // Needed even after `resize()`, which brings no resize event if the size stays the same.
    placeGlass();
}

void PhoneWindow::placeGlass() {
    const QSizeF held = screenAsHeld();
    _glass->setScale(std::min(width() / held.width(), height() / held.height()));
    _glass->setRotation(_isTurned ? -90 : 0);
    // Items scale and turn about their centre by default, so centring the unscaled, upright box
    // centres the result. For a turned 750 by 1334 screen in a 667 by 375 window the scale is 0.5
    // and the position (-41.5, -479.5).
    _glass->setPosition({(width() - _screen.width) / 2, (height() - _screen.height) / 2});
}

} // namespace rummy::platform
