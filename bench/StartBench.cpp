// The start of the client to the first frame of a usable login screen, beside two floors: an empty window,
// and a window with one label in the client's fonts. Each start is a new process: this program again, with
// the kind of start as its argument. The display is the one that QT_QPA_PLATFORM names, offscreen unless it
// is set; the renderer is the one that the app chooses, as for a player.
//
// `start_bench --show-text` shows the text floor's window until it is ended, for timing it from outside as
// the packaged client is timed.

#include "launcher/RummyAppContainer_Fenwa.h"
#include "platform/Runtime.h"
#include "platform/display/Label.h"
#include "platform/display/Stage.h"
#include "platform/storage/Storage.h"
#include "ui/EmbeddedData.h"

#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

using namespace rummy;

constexpr launcher::PublicKey BUILD_KEY{
#include "PublicKey.inc"
};

constexpr const char* DATA_DIR = RUMMY_BUILD_DIR "/bench/data";

/// Where a start reports on itself, so that the end of the process is no part of the figures.
constexpr int REPORT = 3;

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// Reports the moment of the frame, the processor time of every thread until then and the most memory held.
void exitAfterNextFrame(platform::Stage& stage) {
    stage.every(1ms, [&stage, drawn = stage.framesDrawn()] {
        if (stage.framesDrawn() <= drawn)
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const std::string report =
            fmt::format("{} {} {}", std::chrono::duration<double, std::milli>(now).count(),
                        milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss);
        const bool isReported =
            write(REPORT, report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // What the start writes aside for the next one, such as the sheet's decoded pixels, is no part of it.
        QThreadPool::globalInstance()->waitForDone();
        _exit(isReported ? EXIT_SUCCESS : EXIT_FAILURE);
    });
}

int startAs(std::string_view kind) {
    platform::Runtime runtime({.dataDir = DATA_DIR, .location = {{12.97, 77.59}}});
    const platform::Storage storage(RUMMY_PACKAGE_DIR, platform::Storage::current().storageDirectory());
    platform::Stage& stage = platform::Stage::current();
    if (kind != "--show-text")
        stage.after(20s, [] { _exit(EXIT_FAILURE); });
    if (kind == "--empty") {
        exitAfterNextFrame(stage);
    } else if (kind == "--text" || kind == "--show-text") {
        platform::registerFont("lightFont", ui::embeddedLightFont());
        stage.add<platform::Label>(400, 60, "Login", platform::TextFormat{.font = "lightFont", .size = 30});
        if (kind == "--text")
            exitAfterNextFrame(stage);
    } else {
        stage.add<launcher::RummyAppContainer_Fenwa>(
            launcher::ShellState{"2.4.5", "fenwa", "cash", "android", BUILD_KEY});
        stage.listen(stage, core::ShellEvent::REMOVE_UPDATER_MOVIE, [&stage] { exitAfterNextFrame(stage); });
    }
    return runtime.run();
}

/// One start, as the clock on the wall and the processor see it, and the most memory that it held.
struct Start {
    double wallMs;
    double cpuMs;
    double residentMB;
};

Start start(std::string kind) {
    std::string program = "/proc/self/exe";
    std::array<char*, 3> arguments{program.data(), kind.data(), nullptr};
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], REPORT);
    const auto begin = std::chrono::steady_clock::now().time_since_epoch();
    pid_t child = 0;
    int status = 0;
    const bool started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::array<char, 128> report{};
    const ssize_t length = started ? read(pipe[0], report.data(), report.size() - 1) : -1;
    close(pipe[0]);
    double frameMs = 0;
    Start figures{};
    if (!started || waitpid(child, &status, 0) < 0 || status != 0 || length <= 0 ||
        std::sscanf(report.data(), "%lf %lf %lf", &frameMs, &figures.cpuMs, &figures.residentMB) != 3)
        throw std::runtime_error("the start " + kind + " failed");
    figures.wallMs = frameMs - std::chrono::duration<double, std::milli>(begin).count();
    figures.residentMB /= 1e3;
    return figures;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// `isFresh`: every start finds the data folder empty, as after an install.
void StartToLogin(benchmark::State& state, bool isFresh) {
    if (!isFresh)
        start("--login");
    std::map<std::string, std::vector<Start>> starts;
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string kind : {"--empty", "--text", "--login"}) {
            if (isFresh)
                std::filesystem::remove_all(DATA_DIR);
            starts[kind.substr(2)].push_back(start(kind));
        }
        state.SetIterationTime(starts["login"].back().wallMs / 1000);
    }
    const auto figure = [&](const std::string& kind, double Start::*field) {
        std::vector<double> values;
        for (const Start& one : starts[kind])
            values.push_back(one.*field);
        return median(values);
    };
    for (const auto& [name, field] : {std::pair{"ms", &Start::wallMs}, std::pair{"cpu_ms", &Start::cpuMs}}) {
        const double login = figure("login", field);
        state.counters[std::string("login_") + name] = login;
        state.counters[std::string("empty_") + name] = figure("empty", field);
        state.counters[std::string("text_") + name] = figure("text", field);
        state.counters[std::string("x_empty_") + name] = login / figure("empty", field);
        state.counters[std::string("x_text_") + name] = login / figure("text", field);
    }
    state.counters["login_MB"] = figure("login", &Start::residentMB);
    state.counters["empty_MB"] = figure("empty", &Start::residentMB);
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind == "--show-text")
        return startAs(kind);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (kind == "--empty" || kind == "--text" || kind == "--login")
        return startAs(kind);
    benchmark::Initialize(&argc, argv);
    const std::string display = std::getenv("QT_QPA_PLATFORM");
    for (const auto& [name, isFresh] : {std::pair{"FirstStart", true}, std::pair{"SecondStart", false}})
        benchmark::RegisterBenchmark((name + std::string("ToLogin/") + display).c_str(), StartToLogin,
                                     isFresh)
            ->Iterations(15)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
