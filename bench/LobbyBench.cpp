#include "support/ClientTest.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace rummy {
namespace {

using core::Json;

constexpr int DELTA_ROWS = 50;
constexpr int CASH_POINTS = static_cast<int>(model::LobbyId::CashPoints);

struct Client : test::ClientTest {
    void TestBody() override {}
};

std::string keyOf(std::int64_t row) {
    return std::to_string(3216336337881145873 + row);
}

Json summaryOf(std::int64_t rowCount) {
    Json rows;
    for (std::int64_t row = 0; row < rowCount; ++row)
        rows[keyOf(row)]["config"] = {{"type", "strikes"},
                                      {"tournament_id", CASH_POINTS},
                                      {"maximum_number_of_players", row % 2 ? 6 : 2},
                                      {"amount_per_point", {{"Cash_INR", row * 7919 % 500 + 1}}}};
    return {{"tournament_id", CASH_POINTS}, {"partial_summary", rows}};
}

/// The packet that gives rows from all over the list that many players, which brings them to its top.
std::string deltaOf(std::int64_t rowCount, int players) {
    Json changes;
    for (int i = 0; i < DELTA_ROWS; ++i)
        changes[keyOf(i * rowCount / DELTA_ROWS)] = {
            {"play", players}, {"player_count", 5 * players}, {"table_player_count", players - 1}};
    return "4:::" + core::writeJson({{"class", "delta_summary"}, {"data", {{"delta_summary", changes}}}});
}

/// From the socket to the list's rows, with `isPainted` on to the window's pixels. Every row in sight
/// changes.
void LobbyDelta(benchmark::State& state, bool isPainted) {
    const std::int64_t rowCount = state.range(0);
    Client client;
    client.startInLobby();
    const std::size_t heapBefore = mallinfo2().uordblks;
    client.lobby().send("partial_summary", summaryOf(rowCount));
    Json empty;
    for (std::int64_t row = 0; row < rowCount; ++row)
        empty[keyOf(row)] = {{"player_count", 0}};
    client.lobby().send("short_summary", empty);
    client.phone.tap("listmenu");
    client.clock.advance(1s);
    client.phone.letWindowDraw();
    // What the lobby keeps of each row: the model's record, its index entry, and the list's place for it.
    state.counters["heap_per_row"] =
        static_cast<double>(mallinfo2().uordblks - heapBefore) / static_cast<double>(rowCount);

    const std::string deltas[] = {deltaOf(rowCount, 1), deltaOf(rowCount, 2)};
    std::size_t sent = 0;
    for (auto _ : state) {
        client.lobby().sendPacket(deltas[sent++ % 2]);
        if (isPainted)
            client.phone.letWindowDraw();
    }
    if (!client.phone.shows(sent % 2 ? "5 playing" : "10 playing"))
        state.SkipWithError("the list does not show the last delta");

    // What the rows alone take: an empty summary lets them go, and leaves the index and the buffers.
    const std::size_t heapWithRows = mallinfo2().uordblks;
    client.lobby().send("partial_summary",
                        {{"tournament_id", CASH_POINTS}, {"partial_summary", Json::object()}});
    state.counters["row_bytes"] =
        (static_cast<double>(heapWithRows) - static_cast<double>(mallinfo2().uordblks)) /
        static_cast<double>(rowCount);
}

BENCHMARK_CAPTURE(LobbyDelta, rows, false)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LobbyDelta, pixels, true)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rummy
