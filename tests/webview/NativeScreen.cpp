#include "NativeScreen.h"

#include "support/qt/Toolkit.h"

#include <QProcess>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>

namespace rummy::test {

QPoint NativeScreen::onScreen(platform::Point point) const {
    const platform::Point at = _stage.toWindow(point);
    return _stage.window().mapToGlobal(
        QPoint(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))));
}

void NativeScreen::tap(platform::Point point) {
    const QPoint at = onScreen(point);
    run({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "mousedown", "1", "mouseup",
         "1"});
}

void NativeScreen::type(const std::string& text) {
    run({"type", "--delay", "20", QString::fromStdString(text)});
}

void NativeScreen::run(const QStringList& arguments) {
    QProcess input;
    input.start("xdotool", arguments);
    // The touch may be for this process, or for the page's, which tells this one of it: events go on.
    waitForRealEvents([&] { return input.state() == QProcess::NotRunning; });
    if (input.state() != QProcess::NotRunning || input.exitStatus() != QProcess::NormalExit ||
        input.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + input.errorString().toStdString() + " " +
                                 input.readAllStandardError().toStdString());
}

platform::Color NativeScreen::colorAt(platform::Point point) {
    // Read off the whole screen, where the windows of other processes show too.
    const QPoint at = onScreen(point);
    const QImage pixel = _stage.window().screen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    if (pixel.isNull())
        throw std::runtime_error("the screen cannot be read");
    return pixel.pixel(0, 0) & 0xFFFFFF;
}

} // namespace rummy::test
