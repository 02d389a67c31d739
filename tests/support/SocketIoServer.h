#pragma once

#include "core/Json.h"
#include "platform/Clock.h"
#include "support/FakeNetwork.h"

#include <map>

namespace rummy::test {

/// The scripted server's side of the lobby connection or of one table's, across reconnects.
///
/// What a test makes it do has reached the client when the call returns. What it does from inside an `on`
/// handler arrives when the clock is next advanced, by however little.
class SocketIoPeer {
public:
    using Handler = std::function<void(const core::Json& data)>;

    explicit SocketIoPeer(platform::ManualClock& clock) : _clock(clock) {}

    /// Fails the test when the client is not connected.
    void send(const std::string& messageClass, const core::Json& data = core::Json::object());
    /// A server error: "message+code".
    void sendError(const std::string& text) { sendPacket("7:::" + text); }
    void sendPacket(const std::string& packet);
    void sendBytes(const std::string& bytes);
    /// Closes the connection; the client will come back.
    void drop();
    /// Stops answering on this connection, as a dead network does, without closing it.
    void stall() { _isStalled = true; }
    /// Runs for each message of that class from the client; "connect" runs after each connect packet.
    void on(const std::string& messageClass, Handler handler) {
        _handlers[messageClass] = std::move(handler);
    }

    /// The client's messages as {class, data}, without the echoes.
    const std::vector<core::Json>& received() const { return _received; }
    /// The `data` of each message of one class.
    std::vector<core::Json> received(const std::string& messageClass) const;
    std::vector<std::string> receivedClasses() const;
    /// Every packet as it was on the wire, echoes and heartbeats included.
    const std::vector<std::string>& packets() const { return _packets; }
    void clearReceived();

    bool isConnected() const { return _connection && _connection->isOpen(); }
    int connectCount() const { return _connectCount; }
    /// The path and query of the latest upgrade request.
    const std::string& path() const { return _path; }

    bool answersEchoes = true;

private:
    friend class SocketIoServer;

    void adopt(FakeConnection& connection, std::string path);
    void readFrame(FakeConnection& connection);
    void onPacket(const std::string& packet);
    void runHandler(const std::string& messageClass, const core::Json& data);
    void settle();

    platform::ManualClock& _clock;
    FakeConnection* _connection = nullptr;
    std::string _path;
    int _connectCount = 0;
    bool _isStalled = false;
    std::map<std::string, Handler> _handlers;
    std::vector<core::Json> _received;
    std::vector<std::string> _packets;
};

/// A socket.io 0.9 server on the fake network, at any address that contains "/socket.io/". It answers
/// discovery, the upgrade, echoes and the reachability probe; the rest is up to the test.
class SocketIoServer {
public:
    SocketIoServer(FakeNetwork& network, platform::ManualClock& clock);

    SocketIoPeer& lobby() { return table("0"); }
    SocketIoPeer& table(const std::string& tableId) {
        return _peers.try_emplace(tableId, _clock).first->second;
    }

    /// The header and the digest that accept a draft-76 upgrade request.
    static std::string upgradeReply(const std::string& request);

private:
    SocketIoPeer& acceptUpgrade(FakeConnection& connection);

    platform::ManualClock& _clock;
    std::map<std::string, SocketIoPeer> _peers;
};

} // namespace rummy::test
