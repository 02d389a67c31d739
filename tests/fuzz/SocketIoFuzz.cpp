// The socket.io reader, fed one packet for each line of the input on an open lobby connection.
#include "core/Json.h"
#include "fuzz/FuzzTarget.h"
#include "support/GameTest.h"
#include "support/SocketIoServer.h"
#include "transport/WispSocket.h"

namespace rummy::test {
namespace {

using core::Json;
using transport::WispSocket;
using transport::WispSocketEvent;

class PacketReader : public GameTest {
public:
    void read(std::string_view input) {
        _client = platform::makeOwned<WispSocket>(
            transport::Endpoint{.serverAddress = "game.test/socket.io/1/", .target = "lobby"});
        // Writing the message out walks the whole decoded value, so a damaged one is touched here.
        owner.listen(*_client, WispSocketEvent::MESSAGE,
                     [](const Json& message) { (void)core::writeJson(message); });
        // Lets the connection open before the first packet is sent.
        clock.advance();
        for (const std::string_view packet : piecesOf(input)) {
            // A packet can end the connection, and the rest of the input is then dropped. Empty
            // input still sends one empty packet.
            if (!_server.lobby().isConnected())
                return;
            _server.lobby().sendPacket(std::string(packet));
        }
    }

private:
    // Declared before the client, so it exists when the client connects and is destroyed after it.
    SocketIoServer _server{network, clock};
    platform::Owned<WispSocket> _client;
};

} // namespace
} // namespace rummy::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rummy::test::Fuzzing<rummy::test::PacketReader>().read(rummy::test::asText(data, size));
    return 0;
}
