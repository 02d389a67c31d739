/*
 * Sets up Qt for the tests and turns its event loop by hand, as no exec() runs here.
 */
#include "support/qt/Toolkit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>

namespace rummy::test {

using namespace std::chrono_literals;

std::unique_ptr<platform::Application> startToolkit(Renderer renderer) {
    const char* chosen = std::getenv("RUMMY_TEST_PLATFORM");
    // Replaces any value already set, whereas the backend below yields to one. Both come before
    // the Application, since Qt picks its platform while constructing it.
    setenv("QT_QPA_PLATFORM", chosen ? chosen : "offscreen", 1);
    if (renderer == Renderer::Software)
        setenv("QT_QUICK_BACKEND", "software", 0);
    return std::make_unique<platform::Application>();
}

bool waitForRealEvents(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(20s);
    QTimer wakeUp;
    // Without these wake-ups the wait below could block past the deadline.
    wakeUp.start(2ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside exec(), processEvents leaves deleteLater objects waiting, so they are deleted
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void deliverQueuedEvents() {
    QCoreApplication::sendPostedEvents();
}

int fontWeight(const platform::TextFormat& format) {
    return format.toolkitFont().weight();
}

void waitForBackgroundWork() {
    QThreadPool::globalInstance()->waitForDone();
}

std::filesystem::path buildDirectory() {
    return RUMMY_BUILD_DIR;
}

std::filesystem::path packageDirectory() {
    return RUMMY_PACKAGE_DIR;
}

} // namespace rummy::test
