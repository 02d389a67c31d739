#include "platform/controls/WebView.h"

#include "platform/EventScope.h"
#include "platform/display/QmlItems.h"
#include "platform/net/Encoding.h"

#include <QLibrary>
#include <QQuickItem>

#include <unistd.h>

namespace rummy::platform {
namespace {

std::optional<std::map<std::uint16_t, std::uint16_t>> ports;

QUrl routed(const std::string& address) {
    QUrl url(QString::fromStdString(address));
    const auto port = static_cast<std::uint16_t>(url.port(url.scheme() == u"https" ? 443 : 80));
    if (const auto mapped = ports->find(port); mapped != ports->end())
        url.setPort(mapped->second);
    return url;
}

/// Why no page can open, if none can. The engine then is never started: it would end the whole process.
std::optional<std::string> engineFault() {
    // Whoever starts the client as root may switch the sandbox off; the client does not do it for them.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        return "the browser engine does not run as root with its sandbox";
    // The engine wants to be set up on this thread, but its QML module is loaded on another. Done here first,
    // it needs no shared OpenGL context from the start, which would cost every start dearly.
    QLibrary engine(QStringLiteral("Qt6WebEngineQuick"), 6);
    const auto initialize =
        reinterpret_cast<void (*)()>(engine.resolve("_ZN16QtWebEngineQuick10initializeEv"));
    if (!initialize)
        return "the browser engine is not installed";
    initialize();
    return std::nullopt;
}

bool startEngine() {
    static const std::optional<std::string> fault = engineFault();
    if (fault)
        reportFailure("WebView", *fault);
    return !fault;
}

} // namespace

void enableWebPages(std::map<std::uint16_t, std::uint16_t> portMap) {
    ports = std::move(portMap);
}

WebView::WebView(Size size) : DisplayObject(std::make_unique<QQuickItem>()), _size(size) {}

WebView::~WebView() = default;

bool WebView::load(const std::string& url) {
    if (!isWebAddress(url))
        return false;
    _url = url;
    if (!ports)
        return true;
    if (!_page) {
        if (!startEngine())
            return false;
        try {
            _page = createQmlItem("Page");
        } catch (const std::exception& error) {
            reportFailure("WebView", error.what());
            return false;
        }
        _page->setParentItem(&item());
        _page->setSize({_size.width, _size.height});
    }
    _page->setProperty("url", routed(url));
    return true;
}

} // namespace rummy::platform
