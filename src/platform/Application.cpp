#include "platform/Application.h"

#include "platform/display/QmlItems.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <fontconfig/fontconfig.h>

#include <thread>

namespace rummy::platform {

bool drawsInSoftware() {
    const QString backend = qEnvironmentVariable("QT_QUICK_BACKEND");
    // Without a GPU, emulated OpenGL takes some forty times as long for a frame as the software backend.
    return backend == u"software" ||
           (backend.isEmpty() &&
            QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty());
}

Application::Application() {
    // Game code and the renderer share one thread. Set before the thread below starts, since it reads the
    // environment, and setting a variable meanwhile may move what it reads.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Reading the system's font configuration takes some milliseconds and needs nothing of the toolkit, which
    // meanwhile mostly waits for the display's answers. The toolkit's own call then finds it read.
    std::jthread fontConfiguration([] { FcInit(); });
    const bool software = drawsInSoftware();
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QCoreApplication::setApplicationName(QStringLiteral("rummy-client"));
    _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments.data());
    fontConfiguration.join();
    prepareQmlItems();
}

Application::~Application() {
    endQmlItems();
}

} // namespace rummy::platform
