/*
 * Measures how fast lobby messages are read: first the JSON parse alone, then the whole way from
 * socket bytes through `ServerSocketIO` to a listener. Both cases take their payload from
 * `summary` and count only its bytes, not the framing, so their rates can be compared directly.
 */
#include "core/Json.h"
#include "platform/storage/Storage.h"
#include "support/FakeDevice.h"
#include "support/SocketIoServer.h"
#include "transport/ServerSocketIO.h"

#include <benchmark/benchmark.h>

namespace rummy {
namespace {

constexpr std::size_t TLS_RECORD_SIZE = 16 * 1024;

/// A lobby summary of about that many bytes.
std::string summary(std::int64_t size) {
    std::string text = R"({"class":"delta_summary","data":{"delta_summary":{)";
    // Rows are added whole, so the text overshoots: for 128, the opening's 50 characters and one
    // row of 91 make 141, and the last two braces 143.
    for (std::int64_t key = 3216336337881145873; std::ssize(text) < size; ++key)
        text += '"' + std::to_string(key) +
                R"(":{"play":0,"player_count":3,"table_player_count":1,"registration":10},)";
    // Overwrites the last row's comma; `size` must exceed the opening's 50 characters, or there is
    // no row to close.
    text.back() = '}';
    return text + "}}";
}

void BareParse(benchmark::State& state) {
    const std::string payload = summary(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::parseJson(payload));
    state.SetBytesProcessed(state.iterations() * std::ssize(payload));
}

/// From the socket's bytes to the owner's listener; each message is a read of its own, or several when it is
/// long.
void BytesToMessage(benchmark::State& state) {
    platform::ManualClock clock;
    const test::TemporaryDirectory folder;
    const platform::Storage storage(RUMMY_PACKAGE_DIR, folder.path());
    test::FakeNetwork network;
    const test::SocketIoServer server(network, clock);
    transport::ServerSocketIO connection;
    std::int64_t delivered = 0;
    connection.listen(connection, transport::ServerEvent::DELTASUMMARY, [&] { ++delivered; });
    connection.init({.serverAddress = "localhost/socket.io/1/", .target = "lobby"});
    clock.advance();

    platform::TlsSocket& socket = *network.connections().front()->client();
    const std::string payload = summary(state.range(0));
    // The zero byte is built by count, because a literal "\0" would convert to an empty string.
    const std::string frame = std::string(1, '\0') + "4:::" + payload + '\xFF';
    for (auto _ : state)
        for (std::size_t at = 0; at < frame.size(); at += TLS_RECORD_SIZE)
            socket.dispatch(platform::TlsSocket::DATA, std::string_view(frame).substr(at, TLS_RECORD_SIZE));
    // The clock stands still in the loop, so a message counts only if `dispatch` itself delivers
    // it.
    if (delivered != state.iterations())
        state.SkipWithError("messages were lost");
    state.SetBytesProcessed(state.iterations() * std::ssize(payload));
}

BENCHMARK(BareParse)->RangeMultiplier(16)->Range(128, 1 << 20);
BENCHMARK(BytesToMessage)->RangeMultiplier(16)->Range(128, 1 << 20);

} // namespace
} // namespace rummy
