#include "platform/controls/WebView.h"

#include "platform/Clock.h"
#include "platform/EventScope.h"
#include "platform/display/Stage.h"
#include "platform/net/Encoding.h"
#include "platform/net/Origin.h"
#include "platform/web/PageChannel.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace rummy::platform {

namespace {

struct Setting {
    std::map<std::uint16_t, std::uint16_t> ports;
    std::filesystem::path host;
};
std::optional<Setting> setting;

/// A tapped link reaches the guard a moment after the finger has lifted, later on a busy phone.
constexpr Seconds LINK_AFTER_LIFT = 2s;
/// A closed page's process ends in well under a second; one that does not is ended.
constexpr std::chrono::milliseconds ENDING_LIMIT = 10s;

/// Where the page of a site really is, through the port map.
std::optional<Origin> routedOrigin(const std::string& site) {
    auto origin = Origin::of(site);
    if (origin)
        if (const auto mapped = setting->ports.find(origin->port); mapped != setting->ports.end())
            origin->port = mapped->second;
    return origin;
}

std::string routed(const std::string& address) {
    QUrl url(QString::fromStdString(address));
    const auto port = static_cast<std::uint16_t>(url.port(url.scheme() == u"https" ? 443 : 80));
    if (const auto mapped = setting->ports.find(port); mapped != setting->ports.end())
        url.setPort(mapped->second);
    return url.toString().toStdString();
}

/// Why no page can open here, if none can.
std::optional<std::string> hostFault() {
    if (QGuiApplication::platformName() != u"xcb")
        return "pages are laid into the window only on X11";
    // Whoever starts the client as root may switch the sandbox off; the client does not do it for them.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        return "the browser engine does not run as root with its sandbox";
    return std::nullopt;
}

/// Sees where the view shows in the window, and whether it does.
class ViewFrame final : public QQuickItem {
public:
    std::function<void()> onChange;

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override {
        QQuickItem::itemChange(change, data);
        if (change == ItemSceneChange) {
            QObject::disconnect(_frames);
            // Every move, scale or resize of the window draws a frame.
            if (data.window)
                _frames =
                    QObject::connect(data.window, &QQuickWindow::afterAnimating, this, [this] { changed(); });
        }
        if (change == ItemSceneChange || change == ItemVisibleHasChanged)
            changed();
    }

    void changed() {
        if (onChange)
            onChange();
    }

    QMetaObject::Connection _frames;
};

} // namespace

/// The process that shows the page. Once closed it is left to end on its own, a little later.
class PageProcess {
public:
    PageProcess(std::function<void(const page_channel::Message&)> onMessage, std::function<void()> onEnd)
        : _process(new QProcess(QCoreApplication::instance())) {
        _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(_process, &QProcess::readyReadStandardOutput, _process,
                         [this, alive = std::weak_ptr<bool>(_alive), onMessage = std::move(onMessage)] {
                             const QByteArray bytes = _process->readAllStandardOutput();
                             // A message may close the view, and with it this.
                             for (const page_channel::Message& message : _reader.read(bytes.toStdString()))
                                 if (!alive.expired())
                                     onMessage(message);
                         });
        QObject::connect(_process, &QProcess::finished, _process, onEnd);
        QObject::connect(_process, &QProcess::errorOccurred, _process, [onEnd](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                onEnd();
        });
        _process->start(QString::fromStdString(setting->host.string()), {});
    }

    ~PageProcess() {
        QObject::disconnect(_process, nullptr, nullptr, nullptr);
        QObject::connect(_process, &QProcess::finished, _process, &QObject::deleteLater);
        if (_process->state() == QProcess::NotRunning) {
            _process->deleteLater();
            return;
        }
        // Its input ends, and so does it.
        _process->closeWriteChannel();
        QTimer::singleShot(ENDING_LIMIT, _process, [process = _process] { process->kill(); });
    }

    void send(const page_channel::Message& message) {
        const std::string line = page_channel::lineOf(message);
        _process->write(line.data(), std::ssize(line));
    }

    /// Sends it unless it was the last that was said of the same.
    void tell(page_channel::Message message) {
        auto& last = _told[message.name];
        if (last == message)
            return;
        send(message);
        last = std::move(message);
    }

private:
    std::map<std::string, page_channel::Message> _told;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    QProcess* _process;
    page_channel::Reader _reader;
};

bool isOnSites(const std::string& address, const std::vector<std::string>& sites) {
    const auto origin = Origin::of(address);
    return origin &&
           std::ranges::any_of(sites, [&](const std::string& site) { return Origin::of(site) == origin; });
}

void enableWebPages(std::map<std::uint16_t, std::uint16_t> portMap, std::filesystem::path host) {
    setting = Setting{std::move(portMap), std::move(host)};
}

WebView::WebView(Size size, std::vector<std::string> sites)
    : DisplayObject(std::make_unique<ViewFrame>()), _size(size), _sites(std::move(sites)) {
    static_cast<ViewFrame&>(item()).onChange = [this] { follow(); };
}

WebView::~WebView() {
    // The frame outlives what it would tell.
    static_cast<ViewFrame&>(item()).onChange = nullptr;
}

void WebView::onMessage(const page_channel::Message& message) {
    runEvent("WebView", [&] {
        if (message.words.size() != 1)
            return;
        const std::string& value = message.words[0];
        if (message.name == "touch") {
            onTouch(value == "down");
        } else if (message.name == "elsewhere") {
            if (isWebAddress(value) && takeTouch())
                dispatch(LINK_ELSEWHERE, value);
        } else if (message.name == "failed") {
            reportFailure("WebView", value);
        }
    });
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
    follow();
}

void WebView::follow() {
    if (!_process)
        return;
    const QRectF shown = item().mapRectToScene({0, 0, _size.width, _size.height});
    const auto left = std::lround(shown.left());
    const auto top = std::lround(shown.top());
    _process->tell({"shown", {item().window() && item().isVisible() ? "1" : "0"}});
    _process->tell(
        {"place",
         {std::to_string(left), std::to_string(top), std::to_string(std::lround(shown.right()) - left),
          std::to_string(std::lround(shown.bottom()) - top)}});
    // The window may show the screen reduced, and the page with it.
    const double scale = _pageScale * (_size.width > 0 ? shown.width() / _size.width : 1);
    _process->tell({"scale", {fmt::format("{}", scale)}});
}

bool WebView::load(const std::string& url) {
    if (!isWebAddress(url) || !isOnSites(url, _sites))
        return false;
    _url = url;
    if (!setting)
        return true;
    if (!_process) {
        if (const auto fault = hostFault()) {
            reportFailure("WebView", *fault);
            return false;
        }
        _process = std::make_unique<PageProcess>(
            [this](const page_channel::Message& message) { onMessage(message); },
            [this] {
                runEvent("WebView", [this] {
                    _process.reset();
                    dispatch(FAILED);
                });
            });
        page_channel::Message sites{"sites", {}};
        for (const std::string& site : _sites)
            if (const auto origin = routedOrigin(site))
                sites.words.push_back(fmt::format("{}://{}:{}", origin->scheme, origin->host, origin->port));
        _process->send({"window", {std::to_string(Stage::current().window().winId())}});
        _process->send(sites);
        follow();
    }
    _process->send({"url", {routed(url)}});
    return true;
}

} // namespace rummy::platform
