#include "platform/Application.h"

#include <QGuiApplication>

namespace rummy::platform {

Application::Application() {
    // The web view is loaded only when a page is first opened, and then needs this to have been set.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("rummy-client"));
    _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments.data());
}

Application::~Application() = default;

} // namespace rummy::platform
