#include "platform/web/PageHost.h"

#include "platform/Application.h"
#include "platform/display/QmlItems.h"
#include "platform/net/Origin.h"
#include "platform/web/PageChannel.h"
#include "platform/web/PageGuard.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QUrl>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rummy::platform {
namespace {

using namespace std::chrono_literals;

/// Seconds. Ending takes a tenth of a second.
constexpr unsigned ENDING_LIMIT = 10;

/// The channel to the client, on descriptors of its own: the engine's processes inherit standard output, and
/// may write to it.
struct Channel {
    int in = -1;
    int out = -1;
};

Channel takeStandardStreams() {
    const Channel channel{fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3), fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3)};
    if (const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC); nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        close(nothing);
    }
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return channel;
}

void send(const Channel& channel, const page_channel::Message& message) {
    const std::string line = page_channel::lineOf(message);
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(channel.out, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Set up before the application object, as the engine asks. It is looked up rather than linked, so that the
/// package starts where the engine is not installed, and says so.
bool startEngine() {
    QLibrary engine(QStringLiteral("Qt6WebEngineQuick"), 6);
    const auto initialize =
        reinterpret_cast<void (*)()>(engine.resolve("_ZN16QtWebEngineQuick10initializeEv"));
    if (!initialize)
        return false;
    initialize();
    return true;
}

/// Holds the page, and sees the player's touches on their way to it: the engine cannot tell them from a
/// script.
class PageFrame final : public QQuickItem {
public:
    explicit PageFrame(QQuickItem* parent) : QQuickItem(parent) { setFiltersChildMouseEvents(true); }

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

/// The whole word as a number, if it is one.
template <class Number>
std::optional<Number> numberOf(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return number;
}

/// Read as the network reads an address. An address with user info, or one that the engine could read
/// otherwise, has none.
std::optional<Origin> originOf(const QUrl& url) {
    return Origin::of(url.toEncoded().toStdString());
}

/// The processes that this one has started and that have not ended yet.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;)
            found.push_back(child);
    }
    return found;
}

/// Once the engine has ended, its helper processes would wait for this one to end before they did, and then
/// linger under another parent. They are ended here, so that whoever watches this process knows, once it has
/// ended, that all of the page's memory is free.
void endEngineProcesses() {
    constexpr auto LIMIT = 5s;
    constexpr auto STEP = 10ms;
    for (const pid_t child : children())
        kill(child, SIGTERM);
    for (auto waited = 0ms; waited < LIMIT; waited += STEP) {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        if (children().empty())
            return;
        std::this_thread::sleep_for(STEP);
    }
    for (const pid_t child : children())
        kill(child, SIGKILL);
}

class Host {
public:
    explicit Host(Channel channel) : _channel(channel), _input(channel.in, QSocketNotifier::Read) {
        QObject::connect(&_input, &QSocketNotifier::activated, [this] { readInput(); });
    }

    ~Host() {
        _page.reset();
        _window.reset();
        endQmlItems();
    }

private:
    void readInput() {
        std::array<char, 16 * 1024> bytes{};
        const ssize_t count = read(_channel.in, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            return;
        if (count <= 0) {
            // The client has closed the page, or has ended. It shows no more while the engine ends, and
            // should the ending hang, the system ends the process, since no client may be left to do it.
            _input.setEnabled(false);
            alarm(ENDING_LIMIT);
            if (_window)
                _window->hide();
            QCoreApplication::quit();
            return;
        }
        for (const page_channel::Message& message :
             _reader.read({bytes.data(), static_cast<std::size_t>(count)}))
            apply(message);
    }

    void apply(const page_channel::Message& message) {
        const auto& words = message.words;
        if (message.name == "window" && words.size() == 1)
            if (const auto client = numberOf<WId>(words[0]))
                open(*client);
        if (!_page)
            return;
        if (message.name == "sites") {
            _sites.clear();
            for (const std::string& site : words)
                if (auto origin = Origin::of(site))
                    _sites.push_back(std::move(*origin));
        } else if (message.name == "scale" && words.size() == 1) {
            if (const auto scale = numberOf<double>(words[0]))
                _page->setProperty("pageScale", *scale);
        } else if (message.name == "place" && words.size() == 4) {
            place(words);
        } else if (message.name == "url" && words.size() == 1) {
            _page->setProperty("url", QUrl(QString::fromStdString(words[0])));
        } else if (message.name == "shown" && words.size() == 1) {
            _window->setVisible(words[0] == "1");
        }
    }

    void open(WId client) {
        if (_window)
            return;
        try {
            _window = std::make_unique<QQuickWindow>();
            _window->setParent(QWindow::fromWinId(client));
            _window->setColor(Qt::white);
            _frame = new PageFrame(_window->contentItem());
            _frame->onTouch = [this](bool isDown) { onTouch(isDown); };
            _page = createQmlItem("Page");
            _page->setParentItem(_frame);
            _page->setProperty("guard",
                               QVariant::fromValue<QObject*>(new PageGuard(
                                   [this](const QUrl& url, bool isLink) { return allowsPage(url, isLink); },
                                   // A payment provider's form may come in a frame of its own.
                                   [](const QUrl& url) {
                                       const auto origin = originOf(url);
                                       return origin && origin->scheme == "https";
                                   },
                                   _page.get())));
            const auto fit = [this] {
                _frame->setSize(_window->size());
                _page->setSize(_window->size());
            };
            QObject::connect(_window.get(), &QWindow::widthChanged, fit);
            QObject::connect(_window.get(), &QWindow::heightChanged, fit);
        } catch (const std::exception& error) {
            // The client sees this process end, and says that no page can show.
            send(_channel, {"failed", {error.what()}});
            QCoreApplication::exit(EXIT_FAILURE);
        }
    }

    void place(const std::vector<std::string>& words) {
        std::array<int, 4> place{};
        for (std::size_t index = 0; index < place.size(); ++index)
            if (const auto number = numberOf<int>(words[index]))
                place[index] = *number;
            else
                return;
        _window->setGeometry(place[0], place[1], std::max(1, place[2]), std::max(1, place[3]));
    }

    bool allowsPage(const QUrl& url, bool isLink) {
        if (const auto origin = originOf(url); origin && std::ranges::find(_sites, *origin) != _sites.end())
            return true;
        // Whether a touch led to it is the client's to decide.
        if (isLink)
            send(_channel, {"elsewhere", {url.toString().toStdString()}});
        return false;
    }

    void onTouch(bool isDown) {
        if (isDown)
            // Embedded, the window is never made active by the system, and the page would take no keys.
            _window->requestActivate();
        send(_channel, {"touch", {isDown ? "down" : "up"}});
    }

    Channel _channel;
    QSocketNotifier _input;
    page_channel::Reader _reader;
    std::vector<Origin> _sites;
    std::unique_ptr<QQuickWindow> _window;
    PageFrame* _frame = nullptr;
    std::unique_ptr<QQuickItem> _page;
};

} // namespace

int runPageHost(int argc, char** argv) {
    const Channel channel = takeStandardStreams();
    if (channel.in < 0 || channel.out < 0)
        return EXIT_FAILURE;
    if (!startEngine()) {
        send(channel, {"failed", {"the browser engine is not installed"}});
        return EXIT_FAILURE;
    }
    if (drawsInSoftware())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    int status = EXIT_SUCCESS;
    {
        QGuiApplication application(argc, argv);
        Host host(channel);
        status = QGuiApplication::exec();
    }
    endEngineProcesses();
    return status;
}

} // namespace rummy::platform
