#pragma once

#include "transport/NetConnectionMonitor.h"
#include "transport/ServerEvent.h"
#include "transport/WispSocket.h"

namespace rummy::transport {

/// The connection to the lobby or to one table. It raises `ServerEvent`s, watches the line with echoes, and
/// after a loss waits for the internet and asks its owner to start again: at once for the first few attempts,
/// then after a longer wait for each that failed, up to about 30 s. A connection that does not hold for some
/// seconds of traffic counts as failed.
class ServerSocketIO : public platform::EventDispatcher {
public:
    /// Opens a new connection in place of any that exists.
    void init(Endpoint endpoint);
    /// Dropped without notice while not connected.
    void send(std::string_view messageClass, const core::Json& data);
    /// Also ends a reconnect that is under way. No event follows.
    void closeSocket();

private:
    enum class DisconnectFor { Failure = 1, NoEcho = 3 };

    void onRetire() override { closeSocket(); }
    void createWispSocket();
    void closeWispSocket();
    void onConnect();
    void onMessage(const core::Json& message);
    void onClose(const core::Json& cause);
    void onDisconnect();
    void onConnectError();
    void reportAndReconnect(const ServerEvent::Notice& event, const core::Json& notice,
                            const std::string& reason);
    void log(const std::string& text) const;

    // The echo check.
    void createEchoTimers();
    void handleEchoReceived(bool isEchoAnswer = false);
    void sendEcho();
    void checkIsEchoReceived();
    void giveUp();

    // The way back.
    void reconnect(const std::string& reason, DisconnectFor disconnectFor);
    void checkForConnection();
    void onInternetConnection();
    void endReconnect();

    Endpoint _endpoint;
    std::string _instanceName;
    platform::Owned<WispSocket> _client;
    platform::Slot _connectTimeout;
    bool _isConnected = false;
    bool _wasConnectedBefore = false;
    std::string _lastClass = "NA";

    /// One more than the number of checks since the last traffic.
    int _echoCounter = 1;
    int _echoLimit = 0;
    platform::Seconds _lastTrafficTime{};
    bool _isEchoResent = false;
    bool _isFirstAfterConnect = true;
    platform::Slot _checkTimer;
    platform::Slot _pendingEcho;

    platform::Seconds _disconnectionTime{};
    /// Attempts in a row that have come to nothing, or to a connection that did not hold.
    int _failedAttempts = 0;
    platform::Seconds _connectedAt{};
    platform::Slot _probeDelay;
    platform::Owned<NetConnectionMonitor> _monitor;
};

} // namespace rummy::transport
