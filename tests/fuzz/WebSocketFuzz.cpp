// The draft-76 reader, fed the server's bytes in pieces of every size. However the bytes are cut, the client
// must report the same, and every message it hands up must be valid UTF-8.
#include "fuzz/FuzzTarget.h"
#include "support/GameTest.h"
#include "support/SocketIoServer.h"
#include "transport/WebSocket.h"

namespace rummy::test {
namespace {

using transport::WebSocket;
using Type = WebSocket::Record::Type;

class FrameReader : public GameTest, private transport::IWebSocketWrapper {
public:
    /// What the client reports of these bytes, after an accepted upgrade or in the place of the reply.
    std::vector<std::string> read(std::string_view bytes, std::size_t pieceSize, bool isUpgraded) {
        network.onConnection = [this](FakeConnection& connection) { (_server = &connection)->accept(); };
        _socket = platform::makeOwned<WebSocket>();
        owner.listen(*_socket, WebSocket::NOTICE, [this] {
            for (const WebSocket::Record& record : _socket->receiveEvents())
                note(record);
        });
        _socket->init(*this, "wss://game.test/socket.io/1/websocket/4711?uid=1", 7);
        clock.advance();
        if (isUpgraded)
            deliver(SocketIoServer::upgradeReply(std::exchange(_server->received, {})));
        for (std::size_t start = 0; start < bytes.size(); start += pieceSize)
            deliver(std::string(bytes.substr(start, pieceSize)));
        return _records;
    }

private:
    void deliver(const std::string& bytes) {
        if (!_server->isOpen())
            return;
        _server->send(bytes);
        clock.advance();
    }

    /// The causes of a failure are left out: a failed digest names the random one that was expected.
    void note(const WebSocket::Record& record) {
        switch (record.type) {
        case Type::Open:
            return _records.push_back("open");
        case Type::Message:
            // Throws on broken UTF-8.
            (void)core::Json(record.data).dump();
            if (_records.empty() || _records.front() != "open")
                reportFinding("a message before the connection opened");
            return _records.push_back("text " + record.data);
        case Type::MessageProcessing:
            return;
        case Type::Close:
            return _records.push_back("close");
        case Type::Error:
            return _records.push_back("error");
        }
    }

    std::string getOrigin() const override { return "://"; }
    void fatal(const std::string& text) override { _records.push_back("fatal " + text); }
    void error(const std::string&) override {}

    FakeConnection* _server = nullptr;
    platform::Owned<WebSocket> _socket;
    std::vector<std::string> _records;
};

} // namespace
} // namespace rummy::test

/// The first byte chooses whether the upgrade is accepted first, and the size of the pieces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rummy::test;
    if (size == 0)
        return 0;
    const bool isUpgraded = (data[0] & 1) != 0;
    const std::size_t pieceSize = data[0] / 2 + 1;
    const std::string_view bytes = asText(data + 1, size - 1);
    const auto whole = Fuzzing<FrameReader>().read(bytes, bytes.size() + 1, isUpgraded);
    const auto inPieces = Fuzzing<FrameReader>().read(bytes, pieceSize, isUpgraded);
    if (whole != inPieces)
        reportFinding("the pieces were read otherwise than the whole");
    return 0;
}
