// How long a desktop program takes to start, as a person at the screen sees it: from the moment its process
// starts to its first top-level window on the screen, and to the moment that what it shows is drawn and
// still. It measures any program, ours or another, on the X display that DISPLAY names, and should have that
// display to itself: every window that appears there during a start is taken to be the program's.
//
// Drawn and still: every top-level window that appears is watched with XDamage, and so is a window that a
// window manager's frame takes in. A change of more than --small-area square pixels, counted together with
// the small changes of the 100 ms before it, is painting; a blinking text caret or a busy dot is not. The
// program is still once --quiet milliseconds have gone by, after its first window was mapped, with no
// painting and no new window; the moment it was drawn is the last painting or new window before that
// quiet. A program that never comes to rest within --timeout seconds fails that start.
//
// The figures: the first window's map, the last new window's (a splash screen and then a main window are
// two), drawn and still, and how many windows came on the screen, a window manager's frame and the window in
// it being one. Each start is a new process in a process group of its own, ended with SIGTERM once it is
// still (SIGKILL for whatever is left a few seconds later). Its processor time and peak resident memory are
// what wait4 reports for it, over its whole life: the quiet period and the end are in them too. So name the
// program itself, or one that execs it, such as env: a shell that forks it would be measured in its place.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

constexpr std::string_view DIR_MARK = "{dir}";
constexpr auto TERM_GRACE = 3s;
constexpr auto DISPLAY_CLEAR_WAIT = 5s;

constexpr std::string_view USAGE = R"(Usage: launch_bench [options] [--] COMMAND [ARGUMENT...]

Starts COMMAND again and again on the X display that DISPLAY names, and tells when its first window was
mapped and when it was drawn and still, with its processor time and peak resident memory.

  --runs N           measured starts (default 10)
  --warmup N         starts before them that are not measured (default 0)
  --fresh            give every start a new empty folder: each {dir} in COMMAND and its arguments becomes
                     its path, and the folder is deleted after the start
  --quiet MS         how long a program must stay still (default 1000)
  --small-area PX    changes of at most this many square pixels are not painting (default 4096)
  --timeout S        how long a start may take to come to rest (default 30)
  --name TEXT        what the figures are called (default: COMMAND)
  --screenshot FILE  write the screen as it was when the last start was judged still, as a PPM picture
  --verbose          tell every window and every change of the screen
)";

struct Options {
    int runs = 10;
    int warmup = 0;
    bool fresh = false;
    std::chrono::milliseconds quiet{1000};
    long smallArea = 4096;
    std::chrono::seconds timeout{30};
    std::string name;
    std::string screenshot;
    bool verbose = false;
    std::vector<std::string> command;
};

/// What one start showed, in milliseconds from the moment its process started.
struct Start {
    double mappedMs = 0;
    double lastMappedMs = 0;
    double stillMs = 0;
    double cpuMs = 0;
    double residentMB = 0;
    double windows = 0;
};

[[noreturn]] void usageError(const std::string& message) {
    std::fprintf(stderr, "launch_bench: %s\n\n%s", message.c_str(), USAGE.data());
    std::exit(2);
}

long number(std::string_view option, const char* text) {
    long value = 0;
    const std::string_view digits = text ? text : "";
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value < 0)
        usageError(std::string(option) + " wants a whole number that is not negative");
    return value;
}

std::string text(std::string_view option, const char* value) {
    if (!value || !*value)
        usageError(std::string(option) + " wants a value");
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    int index = 1;
    for (; index < argc; ++index) {
        const std::string_view option = argv[index];
        const char* value = index + 1 < argc ? argv[index + 1] : nullptr;
        const auto take = [&] {
            ++index;
            return value;
        };
        if (option == "--") {
            ++index;
            break;
        } else if (option == "--help") {
            std::fputs(USAGE.data(), stdout);
            std::exit(0);
        } else if (option == "--runs") {
            options.runs = static_cast<int>(std::min(number(option, take()), 100000L));
        } else if (option == "--warmup") {
            options.warmup = static_cast<int>(std::min(number(option, take()), 100000L));
        } else if (option == "--fresh") {
            options.fresh = true;
        } else if (option == "--quiet") {
            options.quiet = std::chrono::milliseconds(number(option, take()));
        } else if (option == "--small-area") {
            options.smallArea = number(option, take());
        } else if (option == "--timeout") {
            options.timeout = std::chrono::seconds(number(option, take()));
        } else if (option == "--name") {
            options.name = text(option, take());
        } else if (option == "--screenshot") {
            options.screenshot = text(option, take());
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option.starts_with("--")) {
            usageError("unknown option " + std::string(option));
        } else {
            break;
        }
    }
    options.command.assign(argv + index, argv + argc);
    if (options.command.empty())
        usageError("no command to start");
    if (options.runs < 1)
        usageError("--runs must be at least 1");
    if (options.name.empty())
        options.name = options.command.front();
    return options;
}

std::string withFolder(std::string text, const std::string& folder) {
    for (auto at = text.find(DIR_MARK); at != std::string::npos; at = text.find(DIR_MARK, at + folder.size()))
        text.replace(at, DIR_MARK.size(), folder);
    return text;
}

/// A folder of its own for one start, deleted with it.
class FreshFolder {
public:
    FreshFolder() {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/launch-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder in " + pattern + ": " + std::strerror(errno));
        _path = pattern;
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    ~FreshFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

/// Decides from what appears on the screen when a program is drawn and still.
class Stillness {
public:
    Stillness(Clock::time_point begin, long smallArea, std::chrono::milliseconds quiet)
        : _begin(begin), _smallArea(smallArea), _quiet(quiet) {}

    /// A new window came on the screen.
    void mapped(Clock::time_point at) {
        if (!_firstMap)
            _firstMap = at;
        _lastMap = _lastChange = at;
    }

    /// `area` square pixels have changed. Returns whether that counts as painting: small changes that come
    /// close together add up, so that a program that paints in many small pieces is still seen painting.
    bool changed(Clock::time_point at, long area) {
        while (!_recent.empty() && at - _recent.front().first > SMALL_CHANGES_ADD_UP)
            _recent.pop_front();
        long total = area;
        for (const auto& [time, earlier] : _recent)
            total += earlier;
        if (total <= _smallArea) {
            _recent.emplace_back(at, area);
            return false;
        }
        _recent.clear();
        if (_firstMap)
            _lastChange = at;
        return true;
    }

    bool isStill(Clock::time_point now) const { return _firstMap && now - _lastChange >= _quiet; }

    /// When isStill() may next change its mind, if nothing happens meanwhile.
    std::optional<Clock::time_point> decidesAt() const {
        return _firstMap ? std::optional(_lastChange + _quiet) : std::nullopt;
    }

    bool hasMapped() const { return _firstMap.has_value(); }
    double firstMapMs() const { return since(_firstMap.value_or(_begin)); }
    double lastMapMs() const { return since(_lastMap); }
    double drawnMs() const { return since(_lastChange); }
    double since(Clock::time_point at) const { return Milliseconds(at - _begin).count(); }

private:
    // Well under the half period of a blinking caret, and longer than a frame.
    static constexpr std::chrono::milliseconds SMALL_CHANGES_ADD_UP{100};

    Clock::time_point _begin;
    long _smallArea;
    std::chrono::milliseconds _quiet;
    std::optional<Clock::time_point> _firstMap;
    Clock::time_point _lastMap{};
    Clock::time_point _lastChange{};
    std::deque<std::pair<Clock::time_point, long>> _recent;
};

// A window can be gone before its request reaches the server; such errors say nothing about the program.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

/// The display, and every window on it that has appeared since it was opened.
class Desktop {
public:
    Desktop() : _display(XOpenDisplay(nullptr)) {
        if (!_display)
            throw std::runtime_error("cannot open the X display; is DISPLAY set?");
        int error = 0;
        int major = 1, minor = 1;
        if (!XDamageQueryExtension(_display, &_damageEvent, &error) ||
            !XDamageQueryVersion(_display, &major, &minor))
            throw std::runtime_error("the X server lacks the DAMAGE extension");
        int fixesEvent = 0;
        major = 2, minor = 0;
        if (!XFixesQueryExtension(_display, &fixesEvent, &error) ||
            !XFixesQueryVersion(_display, &major, &minor))
            throw std::runtime_error("the X server lacks the XFIXES extension");
        XSetErrorHandler(ignoreError);
        _root = DefaultRootWindow(_display);
        _parts = XFixesCreateRegion(_display, nullptr, 0);
        XSelectInput(_display, _root, SubstructureNotifyMask);
        XSync(_display, False);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { XCloseDisplay(_display); }

    int connection() const { return ConnectionNumber(_display); }

    /// Hands every event that has arrived to `stillness`.
    void handleEvents(Stillness& stillness, bool verbose) {
        while (XPending(_display)) {
            XEvent event;
            XNextEvent(_display, &event);
            const Clock::time_point now = Clock::now();
            bool isMap = false;
            Window subject = None;
            if (event.type == _damageEvent + XDamageNotify) {
                const long area = takeDamage(reinterpret_cast<const XDamageNotifyEvent&>(event).damage);
                const bool isPainting = stillness.changed(now, area);
                if (verbose)
                    std::fprintf(stderr, "%8.1f ms  %s %ld px\n", stillness.since(now),
                                 isPainting ? "painting" : "small change", area);
            } else if (event.type == CreateNotify && event.xcreatewindow.parent == _root) {
                subject = event.xcreatewindow.window;
                isMap = watch(subject);
            } else if (event.type == ReparentNotify) {
                subject = event.xreparent.window;
                isMap = reparented(subject, event.xreparent.parent);
            } else if (event.type == MapNotify) {
                subject = event.xmap.window;
                const auto window = _windows.find(subject);
                isMap = window != _windows.end() && !window->second.mapped;
                if (isMap)
                    window->second.mapped = true;
            } else if (event.type == DestroyNotify) {
                _windows.erase(event.xdestroywindow.window);
            }
            if (isMap) {
                stillness.mapped(now);
                if (verbose)
                    describeMap(stillness.since(now), subject);
            }
        }
    }

    /// The windows that have come on the screen, a frame and the window in it being one.
    int windowsMapped() const {
        return static_cast<int>(std::ranges::count_if(
            _windows, [](const auto& one) { return one.second.mapped && !one.second.isFramed; }));
    }

    /// Forgets the windows of the last start, waiting a while for the server to close them.
    void waitUntilClear() {
        const auto end = Clock::now() + DISPLAY_CLEAR_WAIT;
        Stillness ignored(Clock::now(), 0, {});
        XSync(_display, False);
        handleEvents(ignored, false);
        while (!_windows.empty() && Clock::now() < end) {
            pollfd ready{connection(), POLLIN, 0};
            poll(&ready, 1, 50);
            handleEvents(ignored, false);
        }
        _windows.clear();
    }

    /// Writes the whole screen as a binary PPM picture.
    void writeScreenshot(const std::string& path) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(_display, _root, &attributes);
        XImage* image = XGetImage(_display, _root, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (!image)
            throw std::runtime_error("cannot read the screen");
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            if (mask == 0)
                return char{0};
            const int shift = __builtin_ctzl(mask);
            const unsigned long top = mask >> shift;
            return static_cast<char>(((pixel & mask) >> shift) * 255 / top);
        };
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << image->width << ' ' << image->height << "\n255\n";
        std::string row;
        for (int y = 0; y < image->height; ++y) {
            row.clear();
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                row += channel(pixel, image->red_mask);
                row += channel(pixel, image->green_mask);
                row += channel(pixel, image->blue_mask);
            }
            out << row;
        }
        XDestroyImage(image);
        if (!out.flush())
            throw std::runtime_error("cannot write " + path);
    }

private:
    struct Watched {
        Damage damage;
        bool mapped;
        bool isFramed = false;
    };

    // A window manager's frame and the window that it takes in are each watched: the damage object of a
    // window follows it wherever it is moved. Returns whether the window was already on the screen, its map
    // having come before the watch.
    bool watch(Window window) {
        if (_windows.contains(window))
            return false;
        XWindowAttributes attributes{};
        XSelectInput(_display, window, StructureNotifyMask);
        if (!XGetWindowAttributes(_display, window, &attributes) || attributes.c_class == InputOnly)
            return false;
        const bool isMapped = attributes.map_state != IsUnmapped;
        _windows[window] = {XDamageCreate(_display, window, XDamageReportNonEmpty), isMapped};
        return isMapped;
    }

    /// A window has moved into another, or out of one to the top. Returns whether that brought it on the
    /// screen unseen.
    bool reparented(Window window, Window parent) {
        if (parent == _root) {
            const bool isMapped = watch(window);
            if (const auto watched = _windows.find(window); watched != _windows.end())
                watched->second.isFramed = false;
            return isMapped;
        }
        if (const auto watched = _windows.find(window); watched != _windows.end())
            watched->second.isFramed = true;
        return false;
    }

    void describeMap(double at, Window window) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(_display, window, &attributes);
        std::fprintf(stderr, "%8.1f ms  mapped window 0x%lx, %dx%d at %d,%d%s\n", at, window,
                     attributes.width, attributes.height, attributes.x, attributes.y,
                     attributes.override_redirect ? ", override-redirect" : "");
    }

    /// The square pixels changed since the last look, which empties the damage again.
    long takeDamage(Damage damage) {
        XDamageSubtract(_display, damage, None, _parts);
        int count = 0;
        XRectangle* rectangles = XFixesFetchRegion(_display, _parts, &count);
        long area = 0;
        for (int index = 0; index < count; ++index)
            area += static_cast<long>(rectangles[index].width) * rectangles[index].height;
        if (rectangles)
            XFree(rectangles);
        return area;
    }

    Display* _display;
    Window _root{};
    XserverRegion _parts{};
    int _damageEvent = 0;
    std::map<Window, Watched> _windows;
};

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// A started program, in a process group of its own so that whatever it starts ends with it.
class Child {
public:
    explicit Child(const std::vector<std::string>& command) {
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        const int error = posix_spawnp(&_pid, arguments[0], nullptr, &attributes, arguments.data(), environ);
        posix_spawnattr_destroy(&attributes);
        if (error != 0)
            throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(error));
        _exited = static_cast<int>(syscall(SYS_pidfd_open, _pid, 0));
        if (_exited < 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            throw std::runtime_error(std::string("cannot watch the program: ") + std::strerror(errno));
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!_ended)
            end();
        close(_exited);
    }

    /// Readable once the program has exited.
    int exitedDescriptor() const { return _exited; }

    bool hasExited() const {
        pollfd ready{_exited, POLLIN, 0};
        return poll(&ready, 1, 0) > 0;
    }

    /// Ends the program and whatever it started, and tells what it used.
    rusage end() {
        _ended = true;
        kill(-_pid, SIGTERM);
        pollfd ready{_exited, POLLIN, 0};
        poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(TERM_GRACE).count()));
        // The unreaped leader keeps the group's id from being reused.
        kill(-_pid, SIGKILL);
        rusage usage{};
        while (wait4(_pid, &_status, 0, &usage) < 0 && errno == EINTR) {
        }
        return usage;
    }

    int status() const { return _status; }

private:
    pid_t _pid = 0;
    int _exited = -1;
    int _status = 0;
    bool _ended = false;
};

std::string describeExit(int status) {
    if (WIFEXITED(status))
        return "exited with " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("ended by ") + strsignal(WTERMSIG(status));
    return "ended";
}

std::optional<Start> startOnce(Desktop& screen, const Options& options, bool isLast) {
    std::optional<FreshFolder> folder;
    std::vector<std::string> command = options.command;
    if (options.fresh) {
        folder.emplace();
        for (std::string& argument : command)
            argument = withFolder(argument, folder->path());
    }

    const Clock::time_point begin = Clock::now();
    Child child(command);
    Stillness stillness(begin, options.smallArea, options.quiet);
    std::string failure;
    while (true) {
        screen.handleEvents(stillness, options.verbose);
        const Clock::time_point now = Clock::now();
        if (stillness.isStill(now))
            break;
        if (child.hasExited()) {
            failure = "the program ended before it was still";
            break;
        }
        if (now - begin >= options.timeout) {
            failure =
                stillness.hasMapped() ? "the program did not come to rest" : "the program showed no window";
            break;
        }
        const Clock::time_point wake =
            std::min(stillness.decidesAt().value_or(begin + options.timeout), begin + options.timeout);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
        std::array<pollfd, 2> ready{pollfd{screen.connection(), POLLIN, 0},
                                    pollfd{child.exitedDescriptor(), POLLIN, 0}};
        poll(ready.data(), ready.size(), static_cast<int>(std::clamp<long>(wait, 1, 1000)));
    }

    if (failure.empty() && isLast && !options.screenshot.empty())
        screen.writeScreenshot(options.screenshot);
    const double windows = screen.windowsMapped();
    const rusage usage = child.end();
    screen.waitUntilClear();
    if (!failure.empty()) {
        std::fprintf(stderr, "%s: %s (%s)\n", options.name.c_str(), failure.c_str(),
                     describeExit(child.status()).c_str());
        return std::nullopt;
    }
    return Start{stillness.firstMapMs(),
                 stillness.lastMapMs(),
                 stillness.drawnMs(),
                 milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
                 static_cast<double>(usage.ru_maxrss) / 1024,
                 windows};
}

struct Spread {
    double median;
    double least;
    double most;
};

Spread spread(const std::vector<Start>& starts, double Start::*field) {
    std::vector<double> values;
    for (const Start& start : starts)
        values.push_back(start.*field);
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

void report(const Options& options, const std::vector<Start>& starts) {
    const auto figure = [&](const char* what, double Start::*field, const char* unit) {
        const Spread one = spread(starts, field);
        std::printf("  %-8s %7.1f %s  (%.1f-%.1f)\n", what, one.median, unit, one.least, one.most);
    };
    std::printf("%s: median (range) of %zu starts\n", options.name.c_str(), starts.size());
    figure("mapped", &Start::mappedMs, "ms");
    figure("last map", &Start::lastMappedMs, "ms");
    figure("still", &Start::stillMs, "ms");
    figure("cpu", &Start::cpuMs, "ms");
    figure("resident", &Start::residentMB, "MiB");
    figure("windows", &Start::windows, "");
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    try {
        Desktop screen;
        signal(SIGPIPE, SIG_IGN);
        for (int warmup = 0; warmup < options.warmup; ++warmup)
            startOnce(screen, options, false);
        std::vector<Start> starts;
        int failures = 0;
        for (int run = 0; run < options.runs; ++run) {
            const std::optional<Start> start = startOnce(screen, options, run + 1 == options.runs);
            if (!start) {
                ++failures;
                continue;
            }
            if (options.verbose)
                std::fprintf(
                    stderr,
                    "%s: mapped %.1f ms, last map %.1f ms, still %.1f ms, cpu %.1f ms, %.1f MiB, %.0f windows\n",
                    options.name.c_str(), start->mappedMs, start->lastMappedMs, start->stillMs, start->cpuMs,
                    start->residentMB, start->windows);
            starts.push_back(*start);
        }
        if (!starts.empty())
            report(options, starts);
        if (failures > 0) {
            std::fprintf(stderr, "%s: %d of %d starts failed\n", options.name.c_str(), failures,
                         options.runs);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "launch_bench: %s\n", error.what());
        return 1;
    }
}
