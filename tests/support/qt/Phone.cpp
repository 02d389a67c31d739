/*
 * Stands in for the player's eyes and finger on a real window. Searches walk the display tree in
 * drawing order and keep what is visible inside the window, so names and texts match only what is
 * showing. Touches and keys go to the window as Qt events, delivered at once, and the clock then
 * advances so that the app can respond. Colours and screenshots are read from grabbed frames.
 * Opening a stage destroys the one before, and with it the objects found there.
 */
#include "support/qt/Phone.h"

#include "platform/display/Backdrop.h"
#include "platform/display/Image.h"
#include "platform/display/Label.h"
#include "support/qt/Toolkit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScreen>

#include <fmt/ranges.h>

namespace rummy::test {

using namespace platform;

namespace {

// Lists parents before their children and lower objects before those drawn over them. An invisible
// object hides its whole branch.
void collect(DisplayObject& object, const Stage& stage, Rect window, std::vector<DisplayObject*>& found) {
    if (!object.isVisible())
        return;
    auto* sprite = dynamic_cast<Sprite*>(&object);
    if (!sprite) {
        if (object.boundsIn(stage).overlaps(window))
            found.push_back(&object);
        return;
    }
    // The window is a copy, so the clipping narrows it for this sprite's children and not for its
    // siblings.
    if (sprite->isClipped())
        window = window.intersected(sprite->boundsIn(stage));
    // A container is in sight when something in it is.
    const std::size_t place = found.size();
    for (const auto& child : sprite->children())
        collect(*child, stage, window, found);
    // Put in front of its children, which had to be searched first: if 3 objects were found before
    // and 5 after, the sprite goes in at index 3.
    if (found.size() > place)
        found.insert(found.begin() + static_cast<std::ptrdiff_t>(place), sprite);
}

bool isCalled(const DisplayObject& object, std::string_view name) {
    const auto* label = dynamic_cast<const Label*>(&object);
    const auto* image = dynamic_cast<const Image*>(&object);
    const auto* backdrop = dynamic_cast<const Backdrop*>(&object);
    // Names must match exactly; a label also answers to its text, an image to its texture, and a
    // backdrop to the texture of any part.
    return object.name() == name || (label && label->text() == name) ||
           (image && image->texture().name() == name) ||
           (backdrop && std::ranges::any_of(backdrop->parts(),
                                            [name](const auto& part) { return part.first.name() == name; }));
}

} // namespace

Stage& Phone::open(Size screen) {
    // The old window goes first; assignment alone would build the new one while the old still
    // stood.
    _stage.reset();
    _stage = std::make_unique<Stage>(screen);
    _stage->window().requestActivate();
    // The window system decides when this happens, so it takes real events and not the manual
    // clock.
    waitForRealEvents([this] { return _stage->window().isExposed() && _stage->window().isActive(); });
    return *_stage;
}

Stage& Phone::stage() {
    return _stage ? *_stage : open({640, 960});
}

std::vector<DisplayObject*> Phone::showing() {
    std::vector<DisplayObject*> found;
    // The overlay is held back and searched last, wherever it stands among the children, so that
    // its objects count as topmost.
    for (const auto& child : stage().children())
        if (child.get() != &stage().overlay())
            collect(*child, stage(), stage().localBounds(), found);
    collect(stage().overlay(), stage(), stage().localBounds(), found);
    return found;
}

std::vector<DisplayObject*> Phone::findAll(std::string_view name) {
    auto found = showing();
    std::erase_if(found, [name](const DisplayObject* object) { return !isCalled(*object, name); });
    return found;
}

DisplayObject& Phone::find(std::string_view name) {
    const auto found = findAll(name);
    if (found.empty())
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which reads {}", name, texts()));
    // The last match is the one drawn on top.
    return *found.back();
}

bool Phone::showsTextWith(std::string_view part) {
    return std::ranges::any_of(
        texts(), [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<std::string> Phone::texts() {
    std::vector<std::string> result;
    for (const Label* label : all<Label>())
        if (!label->text().empty())
            result.push_back(label->text());
    return result;
}

std::vector<std::string> Phone::truncatedTexts() {
    std::vector<std::string> result;
    for (const Label* label : all<Label>())
        if (label->isTruncated())
            result.push_back(label->text());
    return result;
}

// Maps the object's own centre, which stays right when the object is turned.
Point Phone::centerOf(const DisplayObject& object) {
    return object.localToGlobal(object.localBounds().center());
}

void Phone::press(Point point) {
    // Set before sending, because sendMouse() reads it for the buttons held; release() clears it
    // first for the same reason.
    _isDown = true;
    sendMouse(QEvent::MouseButtonPress, point);
}

void Phone::moveTo(Point point) {
    sendMouse(QEvent::MouseMove, point);
}

void Phone::release() {
    _isDown = false;
    // Lets go where the finger last was, as recorded by sendMouse().
    sendMouse(QEvent::MouseButtonRelease, _finger);
}

void Phone::tap(Point point) {
    press(point);
    release();
}

void Phone::drag(Point from, Point to, Seconds duration) {
    constexpr int STEPS = 12;
    press(from);
    for (int step = 1; step <= STEPS; ++step) {
        // Time passes before each move, so the drag has a speed: 120 units in 1.2 s go as 12 moves
        // of 10, 0.1 s apart, besides the tick that sendMouse() adds. The last move lands exactly
        // on the target.
        _clock.advance(duration / STEPS);
        moveTo(from + (to - from) * (static_cast<double>(step) / STEPS));
    }
    release();
}

void Phone::type(std::string_view text) {
    // The whole text travels in one key event, with no particular key.
    sendKey(Qt::Key_unknown, text);
}

void Phone::pressEnter() {
    sendKey(Qt::Key_Return, "\r");
}

void Phone::screenshot(const std::string& name) {
    const auto folder = buildDirectory() / "screenshots";
    std::filesystem::create_directories(folder);
    // For PNG this number sets only the compression, where higher means lighter; the picture loses
    // nothing.
    constexpr int LIGHT_COMPRESSION = 85;
    if (!stage().window().grabWindow().save(QString::fromStdString(folder / (name + ".png")), nullptr,
                                            LIGHT_COMPRESSION))
        throw std::runtime_error("cannot save the screenshot " + name);
}

Color Phone::colorAt(Point point) {
    const Point at = stage().toWindow(point);
    // The mask drops the alpha byte: 0xFF336699 becomes 0x336699.
    return stage().window().grabWindow().pixel(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xFFFFFF;
}

std::vector<Color> Phone::colorsAt(const std::vector<Point>& points) {
    // One grab serves all points, so the colours belong to the same frame.
    const QImage frame = stage().window().grabWindow();
    std::vector<Color> colors;
    for (const Point point : points) {
        const Point at = stage().toWindow(point);
        colors.push_back(frame.pixel(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xFFFFFF);
    }
    return colors;
}

std::vector<Color> Phone::paintedPixels(const Rect& area) {
    letWindowDraw();
    QQuickWindow& window = stage().window();
    // Reads the screen itself, so it gets what the window has really painted, where the window's
    // own grabWindow() would render anew. The area is in window pixels; colours come row by row,
    // without the right and bottom edges, so 3 by 2 gives 6.
    const QImage frame = window.screen()->grabWindow(window.winId()).toImage();
    std::vector<Color> colors;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
            colors.push_back(frame.pixel(x, y) & 0xFFFFFF);
    return colors;
}

void Phone::letWindowDraw() {
    // Queued changes are handled first, so that the drawing requested next includes them.
    QCoreApplication::processEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&stage().window(), &request);
}

void Phone::sendMouse(int type, Point point) {
    _finger = point;
    const Point at = stage().toWindow(point);
    const QPointF place(at.x, at.y);
    // A move changes no button, so it names none and reports only what is held.
    QMouseEvent event(static_cast<QEvent::Type>(type), place, stage().window().mapToGlobal(place),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      _isDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage().window(), &event);
    _clock.advance();
}

void Phone::sendKey(int key, std::string_view text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier,
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        QCoreApplication::sendEvent(&stage().window(), &event);
    }
    _clock.advance();
}

} // namespace rummy::test
