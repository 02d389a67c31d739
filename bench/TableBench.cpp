// The whole client at a table of the local server, which runs in the same process and is counted in the
// memory figures.

#include "PaintCount.h"
#include "support/PlayTest.h"
#include "table/cards/Piles.h"
#include "table/cards/PlayerCardComp.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace rummy {
namespace {

using Samples = std::vector<double>;

struct Player : test::PlayTest {
    void TestBody() override {}

    /// The time of one frame at the rate that the client has chosen.
    platform::Seconds frame() const { return platform::Seconds{1.0 / clock.frameRate()}; }

    /// Lets that time pass, and the window draw what it changed.
    void drawFrame() {
        clock.advance(frame());
        phone.letWindowDraw();
    }

    /// The harness notes everything, which is no part of the client's memory.
    void forgetRecords() {
        logLines = {};
        sounds.played = {};
        network.clearRequests();
        local.clearJournal();
    }
};

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Work>
double costOf(Work work) {
    const double begin = cpuMilliseconds();
    work();
    return cpuMilliseconds() - begin;
}

double residentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// What is really in use; the resident size also counts what the allocator keeps for later.
double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void report(benchmark::State& state, const std::string& name, Samples samples,
            const std::string& unit = "ms") {
    std::ranges::sort(samples);
    state.counters[name + "_p50_" + unit] = samples.at(samples.size() / 2);
    state.counters[name + "_p99_" + unit] = samples.at(samples.size() * 99 / 100);
}

double wallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// What frames cost, and what they paint. Counting has a cost of its own, so a frame is either timed or
/// counted; the two kinds take turns. The toolkit hands large fills to other threads, which the main thread's
/// time leaves out and the time on the wall does not.
struct Frames {
    Samples cpu;
    Samples wall;
    Samples draws;
    Samples pixels;

    template <class Work>
    void add(bool isCounted, Work work) {
        if (!isCounted) {
            const double begin = wallMilliseconds();
            cpu.push_back(costOf(work));
            wall.push_back(wallMilliseconds() - begin);
            return;
        }
        bench::PaintCount::start();
        work();
        const bench::PaintCount painted = bench::PaintCount::stop();
        draws.push_back(static_cast<double>(painted.draws));
        pixels.push_back(static_cast<double>(painted.pixels) / 1e6);
    }

    void report(benchmark::State& state) const {
        rummy::report(state, "frame", cpu);
        rummy::report(state, "wall", wall);
        rummy::report(state, "draws", draws, "n");
        rummy::report(state, "painted", pixels, "Mpx");
    }
};

/// Must come first, while the process has yet to load anything of the game.
void MemoryAtATable(benchmark::State& state) {
    double empty = 0;
    {
        platform::ManualClock clock;
        test::Phone phone(clock);
        phone.letWindowDraw();
        empty = residentMegabytes();
    }
    for ([[maybe_unused]] auto _ : state) {
        Player player;
        player.startGame();
        player.waitForTurn();
        player.phone.letWindowDraw();
        state.counters["empty_MB"] = empty;
        state.counters["resident_MB"] = residentMegabytes();
        state.counters["above_MB"] = residentMegabytes() - empty;
    }
}
BENCHMARK(MemoryAtATable)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The phone's screen from the case's arguments: the upright width and height, in pixels.
test::ClientSetup onScreen(const benchmark::State& state) {
    test::ClientSetup setup;
    setup.screen = {static_cast<double>(state.range(0)), static_cast<double>(state.range(1))};
    return setup;
}

/// The common screen, and a tall one of 2.8 times its pixels.
void onBothScreens(benchmark::internal::Benchmark* frames) {
    frames->ArgNames({"w", "h"})->Args({640, 960})->Args({1080, 2340});
}

/// Joins a new table for each iteration and leaves it again. From the cut of its deck, `watch` draws the
/// frames and adds those that count: timed at one table, counted at the next.
template <class Watch>
void atNewTables(benchmark::State& state, Watch watch) {
    Player player;
    player.enterLobby(onScreen(state));
    Frames frames;
    bool isCounted = false;
    for ([[maybe_unused]] auto _ : state) {
        isCounted = !isCounted;
        player.joinTable();
        player.waitForState("cut");
        watch(player, [&] { frames.add(isCounted, [&] { player.drawFrame(); }); });
        player.leaveTable();
        player.clock.advance(5s);
    }
    frames.report(state);
}

void FramesWhileDealing(benchmark::State& state) {
    atNewTables(state, [](Player& player, const auto& addFrame) {
        const auto isDealt = [&] {
            const auto cards = player.phone.all<table::PlayerCardComp>();
            return !cards.empty() && std::ranges::none_of(cards, &platform::DisplayObject::isAnimating);
        };
        while (!isDealt()) {
            if (player.local.state() == "play")
                addFrame();
            else
                player.drawFrame();
        }
    });
}
// Half the deals are timed. The worst frames are the first few of each, so it takes a dozen timed deals for
// the 99th percentile to be more than the one frame that the machine happened to interrupt.
BENCHMARK(FramesWhileDealing)->Apply(onBothScreens)->Iterations(24)->Unit(benchmark::kMillisecond);

/// The whole deck stands on the table while it is cut, beneath a turning ring, and then parts in two. The
/// first frame of the cut is left out: it is also the first of the table.
void FramesWhileCutting(benchmark::State& state) {
    atNewTables(state, [](Player& player, const auto& addFrame) {
        player.drawFrame();
        while (player.local.state() == "cut")
            addFrame();
    });
}
BENCHMARK(FramesWhileCutting)->Apply(onBothScreens)->Iterations(4)->Unit(benchmark::kMillisecond);

/// The deals after the first at one table, a points table, where every game is dealt anew.
void FramesWhileDealingAgain(benchmark::State& state) {
    Player player;
    player.enterLobby(onScreen(state));
    player.startGame("strikes");
    Frames frames;
    bool isCounted = false;
    for ([[maybe_unused]] auto _ : state) {
        isCounted = !isCounted;
        player.playGame();
        while (player.local.state() != "play")
            player.drawFrame();
        for (int frame = 0; frame < player.clock.frameRate(); ++frame)
            frames.add(isCounted, [&] { player.drawFrame(); });
    }
    frames.report(state);
}
BENCHMARK(FramesWhileDealingAgain)->Apply(onBothScreens)->Iterations(12)->Unit(benchmark::kMillisecond);

void FramesWhileDragging(benchmark::State& state) {
    Player player;
    player.startGame();
    const platform::Point start = player.phone.centerOf(*player.phone.all<table::PlayerCardComp>().back());
    player.phone.press(start);
    Frames frames;
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        // To and fro over the hand and up to the piles; the screen is upright, so its y runs along the table.
        const double time = static_cast<double>(frame++) * player.frame().count();
        frames.add(frame % 2 == 0, [&] {
            player.phone.moveTo(
                start + platform::Point{90 * (1 - std::cos(3 * time)), -280 * (1 - std::cos(2 * time))});
            player.drawFrame();
        });
    }
    frames.report(state);
}
BENCHMARK(FramesWhileDragging)->Iterations(1'000)->Unit(benchmark::kMillisecond);

/// Nothing but the clocks on the screen: each frame of time passes, and a frame is drawn when something has
/// changed.
void measureRest(benchmark::State& state, Player& player, platform::Seconds span) {
    player.clock.advance(5s);
    player.phone.letWindowDraw();
    const std::size_t drawn = player.phone.stage().framesDrawn();
    const double cpu = costOf([&] {
        for (platform::Seconds passed{}; passed < span; passed += player.frame())
            player.drawFrame();
    });
    state.counters["cpu_ms_per_s"] = cpu / span.count();
    state.counters["frames_per_s"] =
        static_cast<double>(player.phone.stage().framesDrawn() - drawn) / span.count();
}

void AtRestInTheLobby(benchmark::State& state) {
    Player player;
    player.enterLobby();
    for ([[maybe_unused]] auto _ : state)
        measureRest(state, player, 60s);
}
BENCHMARK(AtRestInTheLobby)->Iterations(1)->Unit(benchmark::kMillisecond);

/// During the player's second turn, which lasts 45 s with its extra time; the other players wait. The table's
/// clock has run since the deal, and the turn's countdown since the turn began.
void AtRestAtATable(benchmark::State& state) {
    Player player;
    player.startGame();
    player.waitForTurn();
    player.playTurn();
    player.waitForTurn();
    for ([[maybe_unused]] auto _ : state)
        measureRest(state, player, 30s);
}
BENCHMARK(AtRestAtATable)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A pick: from the lifted finger to the socket, and from the server's answer to the card being in the hand.
void TouchToWireAndBack(benchmark::State& state) {
    Player player;
    player.local.house.computerStyle = devserver::ComputerStyle::Passive;
    player.startGame();
    Samples out;
    Samples back;
    for ([[maybe_unused]] auto _ : state) {
        player.waitForTurn();
        test::FakeConnection& socket = *player.network.connections().back();
        std::optional<double> written;
        const auto server =
            std::exchange(socket.onReceived, [&] { written = written.value_or(cpuMilliseconds()); });
        player.phone.press(player.phone.centerOf(*player.phone.all<table::ClosedDeck>().at(0)));
        const double lifted = cpuMilliseconds();
        player.phone.release();
        out.push_back(written.value() - lifted);

        socket.onReceived = server;
        server();
        back.push_back(costOf([&] { player.clock.advance(); }));
        if (player.phone.all<table::PlayerCardComp>().size() != 14)
            return state.SkipWithError("the picked card is not in the hand");
        player.clock.advance(1s);
        player.discard(player.local.hand().front().front());
    }
    report(state, "out", out);
    report(state, "back", back);
}
BENCHMARK(TouchToWireAndBack)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Fifty tables of four deals each.
void TablesOpenedAndClosed(benchmark::State& state) {
    Player player;
    player.enterLobby();
    const auto visitTable = [&player] {
        player.joinTable("strikes");
        player.press("Ok");
        for (int deal = 0; deal < 4; ++deal) {
            player.playGame();
            player.phone.letWindowDraw();
        }
        player.waitForDeal();
        player.leaveTable();
        player.clock.advance(10min);
        player.phone.letWindowDraw();
        player.forgetRecords();
        player.local.demo.wallet[devserver::CHIPS] += 100'000;
    };
    // The first visit builds what is kept for the rest of the run.
    visitTable();
    const auto objects = static_cast<double>(platform::Object::liveCount());
    const auto timers = static_cast<double>(player.clock.pendingCount());
    const double memory = residentMegabytes();
    const double heap = heapMegabytes();
    for ([[maybe_unused]] auto _ : state)
        visitTable();
    state.counters["more_objects"] = static_cast<double>(platform::Object::liveCount()) - objects;
    state.counters["more_timers"] = static_cast<double>(player.clock.pendingCount()) - timers;
    state.counters["more_resident_MB"] = residentMegabytes() - memory;
    state.counters["more_heap_MB"] = heapMegabytes() - heap;
}
BENCHMARK(TablesOpenedAndClosed)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rummy
