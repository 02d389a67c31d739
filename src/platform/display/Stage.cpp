/*
 * Ties the tree of sprites to a window and keeps track of which stage is current. Changes among
 * children become one later event for listeners, or, in the overlay, a fresh decision on how the
 * window lies. The window is turned while a canvas lies on its side and nothing in the overlay is
 * visible.
 */
#include "platform/display/Stage.h"

#include "platform/EventScope.h"
#include "platform/display/PhoneWindow.h"

#include <QSGRendererInterface>

#include <algorithm>
#include <numbers>
#include <ranges>

namespace rummy::platform {
namespace {

// Each stage puts back the one it replaced, so stages must end in the reverse order of their
// making.
Stage* currentStage = nullptr;

} // namespace

Stage::Stage(Size screen)
    : _screen(screen), _window(std::make_unique<PhoneWindow>(screen, *this)),
      _previous(std::exchange(currentStage, this)) {
    item().setParentItem(&_window->glass());
    // The overlay is the first child, and its z of 1 keeps it above those added later. It is added
    // before the root gets its stage, so `_overlay` is set before any change is reported.
    _overlay = &add<Sprite>();
    _overlay->item().setZ(1);
    setStage(this);

    // Connected before the window is shown, or a missed first signal would make the first recovery
    // count as the start.
    QObject::connect(_window.get(), &QQuickWindow::sceneGraphInitialized, [this, isFirst = true]() mutable {
        if (!std::exchange(isFirst, false))
            later([this] { dispatch(CONTEXT_CREATED); });
    });
    _window->show();
}

Stage::~Stage() {
    {
        const EventScope scope;
        // With the stage gone from the tree, the removals below no longer report changes to it.
        setStage(nullptr);
        // The overlay goes last, because views take their fields off it as they end.
        while (children().size() > 1)
            removeChild(children().back().get() == _overlay ? *children().front() : *children().back());
    }
    removeChildren();
    // The window is a member and ends before the base class does, so the root item leaves it
    // first.
    item().setParentItem(nullptr);
    currentStage = _previous;
}

Stage& Stage::current() {
    if (!currentStage)
        throw std::logic_error("there is no stage");
    return *currentStage;
}

// Climbs from the object to the root and, at each level, tests only the siblings above the branch
// it came from. Just the middle point counts, so something over a corner does not cover the
// object.
bool Stage::isCovered(const DisplayObject& object) const {
    const Point middle = object.localToGlobal(object.localBounds().center());
    for (const DisplayObject* below = &object; below->parent(); below = below->parent()) {
        for (const auto& sibling : below->parent()->children() | std::views::reverse) {
            if (sibling.get() == below)
                break;
            if (sibling.get() != _overlay && sibling->hitTest(sibling->globalToLocal(middle)))
                return true;
        }
    }
    return false;
}

void Stage::clearFocus() {
    _window->glass().forceActiveFocus();
}

std::string Stage::driverDescription() const {
    return QQuickWindow::sceneGraphBackend() == u"software" ||
                   _window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
               ? "Software renderer"
               : "GPU renderer";
}

std::size_t Stage::framesDrawn() const {
    return _window->framesDrawn();
}

void Stage::drawSoon() {
    _window->drawSoon();
}

QQuickWindow& Stage::window() const {
    return *_window;
}

Point Stage::toWindow(Point point) const {
    const QPointF mapped = _window->glass().mapToScene({point.x, point.y});
    return {mapped.x(), mapped.y()};
}

// The overlay is asked first because its z, not its place in the list, puts it on top. It gets the
// point unmapped, which holds while it has no transform of its own.
DisplayObject* Stage::hitTestInside(Point point) {
    DisplayObject* hit = _overlay->hitTest(point);
    return hit ? hit : Sprite::hitTestInside(point);
}

// While an event is waiting, further changes add none, and without a listener none is queued.
void Stage::onChildrenChanged(const Sprite* parent) {
    if (parent == _overlay)
        turnWindow();
    else if (!_restacked.isActive() && hasListener(RESTACKED))
        _restacked = later([this] { dispatch(RESTACKED); });
}

/// A landscape canvas is known by how it lies: a quarter turn clockwise, hinged on the screen's top right
/// corner.
void Stage::onTransformChanged(DisplayObject& object) {
    // On a screen 1080 wide, x must lie between 1079 and 1081, and y must be exactly 0.
    const bool isCanvas = std::abs(object.rotation() - std::numbers::pi / 2) < 1e-6 && object.parent() &&
                          std::abs(object.x() - _screen.width) < 1 && object.y() == 0;
    // Goes on only when the known canvas stops being one or another object becomes one, which then
    // replaces it.
    if (isCanvas == (_turnedCanvas.get() == &object))
        return;
    _turnedCanvas = isCanvas ? &object : nullptr;
    turnWindow();
}

void Stage::turnWindow() {
    const bool overlayShows =
        std::ranges::any_of(_overlay->children(), [](const auto& child) { return child->isVisible(); });
    _window->setTurned(_turnedCanvas && !overlayShows);
}

} // namespace rummy::platform
