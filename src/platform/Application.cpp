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
    // The web view is loaded only when a page is first opened, and then needs this to have been set.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Game code and the renderer share one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !hasGpu())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QCoreApplication::setApplicationName(QStringLiteral("rummy-client"));
    _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments.data());
}

Application::~Application() = default;

} // namespace rummy::platform
