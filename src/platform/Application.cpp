#include "platform/Application.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

namespace rummy::platform {
namespace {

/// Without one, emulated OpenGL takes some forty times as long for a frame as the software backend.
bool hasGpu() {
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

} // namespace

Application::Application() {
    // Game code and the renderer share one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !hasGpu()) {
        // The browser engine makes its own OpenGL context when the first page opens. Asking for a shared one
        // here would load the emulated OpenGL at every start, page or not: some 90 ms and 57 MB.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else {
        // A page then draws with the window's context.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    QCoreApplication::setApplicationName(QStringLiteral("rummy-client"));
    _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments.data());
}

Application::~Application() = default;

} // namespace rummy::platform
