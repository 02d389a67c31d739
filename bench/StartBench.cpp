// The time from starting the process to the first frame of a usable login screen, against an empty window.
// Each start is a new process: this program again, with the kind of start as its argument.

#include "launcher/RummyAppContainer_Fenwa.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/storage/Storage.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace {

using namespace rummy;

constexpr launcher::PublicKey BUILD_KEY{
#include "PublicKey.inc"
};

void exitAfterNextFrame(platform::Stage& stage) {
    stage.every(1ms, [&stage, drawn = stage.framesDrawn()] {
        if (stage.framesDrawn() > drawn)
            _exit(EXIT_SUCCESS);
    });
}

int startAs(std::string_view kind) {
    platform::Runtime runtime({.dataDir = RUMMY_BUILD_DIR "/bench/data", .location = {{12.97, 77.59}}});
    const platform::Storage storage(RUMMY_PACKAGE_DIR, platform::Storage::current().storageDirectory());
    platform::Stage& stage = platform::Stage::current();
    stage.after(20s, [] { _exit(EXIT_FAILURE); });
    if (kind == "--empty") {
        exitAfterNextFrame(stage);
    } else {
        stage.add<launcher::RummyAppContainer_Fenwa>(
            launcher::ShellState{"2.4.5", "fenwa", "cash", "android", BUILD_KEY});
        stage.listen(stage, core::ShellEvent::REMOVE_UPDATER_MOVIE, [&stage] { exitAfterNextFrame(stage); });
    }
    return runtime.run();
}

double millisecondsToStart(std::string kind) {
    std::string program = "/proc/self/exe";
    std::array<char*, 3> arguments{program.data(), kind.data(), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("the start " + kind + " failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

void SecondStartToLogin(benchmark::State& state) {
    millisecondsToStart("--login");
    std::vector<double> empty;
    std::vector<double> login;
    for ([[maybe_unused]] auto _ : state) {
        empty.push_back(millisecondsToStart("--empty"));
        login.push_back(millisecondsToStart("--login"));
        state.SetIterationTime(login.back() / 1000);
    }
    state.counters["empty_ms"] = median(empty);
    state.counters["login_ms"] = median(login);
    state.counters["ratio"] = median(login) / median(empty);
}
BENCHMARK(SecondStartToLogin)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("QT_LOGGING_RULES", "*.warning=false", 0);
    if (const std::string_view kind = argc > 1 ? argv[1] : ""; kind == "--empty" || kind == "--login")
        return startAs(kind);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
