#include "platform/Application.h"

#include "platform/display/QmlItems.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <fontconfig/fontconfig.h>

#include <thread>

namespace rummy::platform {
namespace {

/// Without one, emulated OpenGL takes some forty times as long for a frame as the software backend.
bool hasGpu() {
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

} // namespace

Application::Application() {
    // Game code and the renderer share one thread. Set before the thread below starts, since it reads the
    // environment, and setting a variable meanwhile may move what it reads.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Reading the system's font configuration takes some milliseconds and needs nothing of the toolkit, which
    // meanwhile mostly waits for the display's answers. The toolkit's own call then finds it read.
    std::jthread fontConfiguration([] { FcInit(); });
    const QString backend = qEnvironmentVariable("QT_QUICK_BACKEND");
    const bool software = backend == u"software" || (backend.isEmpty() && !hasGpu());
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // With a GPU a page draws with the window's context. Without one the browser engine makes its own when
    // the first page opens: asking for a shared one here would load the emulated OpenGL at every start, page
    // or not, for some 90 ms and 57 MB. The choice is ours to read back: right after the call above the
    // toolkit still reports OpenGL.
    if (!software)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("rummy-client"));
    _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments.data());
    fontConfiguration.join();
    prepareQmlItems();
}

Application::~Application() {
    endQmlItems();
}

} // namespace rummy::platform
