#include "platform/controls/WebView.h"

#include "platform/display/QmlItems.h"

#include <QQuickItem>

namespace rummy::platform {
namespace {

std::function<std::string(const std::string&)> routeOf;

} // namespace

void enableWebPages(std::function<std::string(const std::string&)> route) {
    routeOf = std::move(route);
}

WebView::WebView(Size size) : DisplayObject(std::make_unique<QQuickItem>()), _size(size) {}

WebView::~WebView() = default;

void WebView::load(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return;
    _url = url;
    if (!routeOf)
        return;
    if (!_page) {
        _page = createQmlItem("Page");
        _page->setParentItem(&item());
        _page->setSize({_size.width, _size.height});
    }
    _page->setProperty("url", QUrl(QString::fromStdString(routeOf(url))));
}

} // namespace rummy::platform
