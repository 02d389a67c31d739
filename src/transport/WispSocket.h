#pragma once

#include "core/JsonFwd.h"
#include "platform/net/Http.h"
#include "transport/WebSocket.h"

namespace rummy::transport {

/// Where a connection goes, and on whose behalf.
struct Endpoint {
    /// A host, perhaps a port, and a path that ends in "/".
    std::string serverAddress;
    /// The login session; empty for the lobby.
    std::string sessionId;
    /// "lobby" or "table".
    std::string target;
    std::string serverId;
    std::string tableId = "0";

    bool isLobby() const { return tableId == "0"; }
};

/// What a socket.io client raises. All carry a loose value, because an event packet may name any of them.
struct WispSocketEvent {
    using Event = platform::Event<core::Json>;

    static constexpr Event CONNECT{"connect"};
    static constexpr Event DISCONNECT{"disconnect"};
    static constexpr Event HEARTBEAT{"onHeartBeat"};
    /// The text of a message packet, or the value of a JSON packet.
    static constexpr Event MESSAGE{"message"};
    /// The server's reason, a "+" and its advice.
    static constexpr Event SOCKET_ERROR{"socketError"};
    static constexpr Event MESSAGE_PROCESSING{"MessageProcessing"};
    /// A text that names the cause.
    static constexpr Event CLOSE{"close"};
    static constexpr Event CONNECT_ERROR{"connectError"};
};

/// One attempt at a socket.io 0.9 connection over a `WebSocket`. Discovery starts with its construction.
class WispSocket : public platform::EventDispatcher, private IWebSocketWrapper {
public:
    explicit WispSocket(Endpoint endpoint);

    /// Sends the message as a JSON packet.
    void send(const core::Json& message);
    /// After this, nothing more is raised, sent or opened.
    void disconnectSocket();
    /// Whether a frame is being received; also true while there is no transport.
    bool getSocketState() const { return !_webSocket || _webSocket->isSocketBusy(); }

private:
    void onRetire() override { disconnectSocket(); }
    void onDiscovery(const platform::HttpResponse& response);
    std::string socketURL(std::string_view sessionID) const;
    void onRecord(const WebSocket::Record& record);
    void onPacket(std::string_view packet);
    void onConnectPacket();
    void onJsonPacket(std::string_view data);
    void onEventPacket(std::string_view data);
    std::optional<core::Json> decode(std::string_view data) const;
    void log(const std::string& text) const;

    std::string getOrigin() const override { return "://"; }
    void fatal(const std::string& text) override;
    void error(const std::string& text) override;

    Endpoint _endpoint;
    std::string _uid;
    platform::Slot _discovery;
    platform::Seconds _heartbeatPeriod{};
    platform::Slot _heartbeat;
    platform::Owned<WebSocket> _webSocket;
};

} // namespace rummy::transport
