#include "platform/controls/WebView.h"

#include "platform/Clock.h"
#include "platform/EventScope.h"
#include "platform/controls/PageGuard.h"
#include "platform/display/QmlItems.h"
#include "platform/net/Encoding.h"
#include "platform/net/Origin.h"

#include <QLibrary>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace rummy::platform {
namespace {

std::optional<std::map<std::uint16_t, std::uint16_t>> ports;

/// A tapped link reaches the guard a moment after the finger has lifted, later on a busy phone.
constexpr Seconds LINK_AFTER_LIFT = 2s;

/// Holds the page, and sees the player's touches on their way to it: the engine cannot tell them from a
/// script.
class PageFrame final : public QQuickItem {
public:
    PageFrame() { setFiltersChildMouseEvents(true); }

    std::function<void(bool isDown)> onTouch;

private:
    bool childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            onTouch(true);
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            onTouch(false);
            break;
        default:
            break;
        }
        return false;
    }
};

/// Read as the network reads an address. An address with user info, or one that the engine could read
/// otherwise, has none.
std::optional<Origin> originOf(const QUrl& url) {
    return Origin::of(url.toEncoded().toStdString());
}

/// Where the page of a site really is, through the port map.
std::optional<Origin> routedOrigin(const std::string& site) {
    auto origin = Origin::of(site);
    if (origin && ports)
        if (const auto mapped = ports->find(origin->port); mapped != ports->end())
            origin->port = mapped->second;
    return origin;
}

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

bool isOnSites(const std::string& address, const std::vector<std::string>& sites) {
    const auto origin = Origin::of(address);
    return origin &&
           std::ranges::any_of(sites, [&](const std::string& site) { return Origin::of(site) == origin; });
}

void enableWebPages(std::map<std::uint16_t, std::uint16_t> portMap) {
    ports = std::move(portMap);
}

WebView::WebView(Size size, std::vector<std::string> sites)
    : DisplayObject(std::make_unique<PageFrame>()), _size(size), _sites(std::move(sites)) {
    static_cast<PageFrame&>(item()).onTouch = [this](bool isDown) { onTouch(isDown); };
}

WebView::~WebView() = default;

bool WebView::allowsPage(const QUrl& url, bool isLink) {
    const auto origin = originOf(url);
    if (origin &&
        std::ranges::any_of(_sites, [&](const std::string& site) { return routedOrigin(site) == origin; }))
        return true;
    if (const std::string address = url.toString().toStdString();
        isLink && isWebAddress(address) && takeTouch())
        runEvent("WebView", [&] { dispatch(LINK_ELSEWHERE, address); });
    return false;
}

void WebView::onTouch(bool isDown) {
    if (isDown) {
        _hasUnusedTouch = true;
        _touchLiftedAt.reset();
    } else {
        _touchLiftedAt = Clock::current().elapsed();
    }
}

bool WebView::takeTouch() {
    const bool isRecent = !_touchLiftedAt || Clock::current().elapsed() - *_touchLiftedAt <= LINK_AFTER_LIFT;
    return std::exchange(_hasUnusedTouch, false) && isRecent;
}

void WebView::setPageScale(double scale) {
    // The engine takes a quarter to five times.
    _pageScale = std::isfinite(scale) ? std::clamp(scale, 0.25, 5.0) : 1;
    if (_page)
        _page->setProperty("pageScale", _pageScale);
}

bool WebView::load(const std::string& url) {
    if (!isWebAddress(url) || !isOnSites(url, _sites))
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
        _page->setProperty("pageScale", _pageScale);
        _page->setProperty("guard",
                           QVariant::fromValue<QObject*>(new PageGuard(
                               [this](const QUrl& url, bool isLink) { return allowsPage(url, isLink); },
                               // A payment provider's form may come in a frame of its own.
                               [](const QUrl& url) {
                                   const auto origin = originOf(url);
                                   return origin && origin->scheme == "https";
                               },
                               _page.get())));
    }
    _page->setProperty("url", routed(url));
    return true;
}

} // namespace rummy::platform
