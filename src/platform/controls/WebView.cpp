#include "platform/controls/WebView.h"

#include "platform/display/QmlItems.h"
#include "platform/net/Encoding.h"

#include <QQuickItem>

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

} // namespace

void enableWebPages(std::map<std::uint16_t, std::uint16_t> portMap) {
    ports = std::move(portMap);
}

WebView::WebView(Size size) : DisplayObject(std::make_unique<QQuickItem>()), _size(size) {}

WebView::~WebView() = default;

void WebView::load(const std::string& url) {
    if (!isWebAddress(url))
        return;
    _url = url;
    if (!ports)
        return;
    if (!_page) {
        _page = createQmlItem("Page");
        _page->setParentItem(&item());
        _page->setSize({_size.width, _size.height});
    }
    _page->setProperty("url", routed(url));
}

} // namespace rummy::platform
