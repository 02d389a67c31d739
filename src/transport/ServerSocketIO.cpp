#include "transport/ServerSocketIO.h"

#include "core/Global.h"
#include "core/Json.h"
#include "core/Lib.h"
#include "core/Log.h"
#include "platform/Clock.h"
#include "platform/device/Random.h"

#include <fmt/format.h>

#include <algorithm>

namespace rummy::transport {

using core::Global;
using core::Json;
using platform::Seconds;

namespace {

constexpr Seconds CONNECT_LIMIT = 20s;
constexpr Seconds CHECK_PERIOD = 2s;
constexpr Seconds ECHO_DELAY = 4s;
constexpr Seconds PROBE_DELAY = 1s;
/// The first attempts after a loss keep that pace, since a seat is held only so long. After them each failed
/// attempt doubles the wait up to the longest, so that a server that turns everybody away is not kept down by
/// their returns.
constexpr int QUICK_ATTEMPTS = 5;
constexpr Seconds LONGEST_WAIT = 30s;
/// A connection counts as held, and the attempts start again at the first pace, once it has carried traffic
/// for this long. A worker that crashes behind a balancer takes each connection and resets it at once: each
/// of those is a failed attempt like a refused one.
constexpr Seconds HELD_FOR = 10s;
/// A longer wait is drawn from this share of its step up to the whole, so that players who lost the server
/// together do not come back in step. In thousandths.
constexpr std::uint32_t LEAST_SHARE = 700;
// An echo is sent again at the check that falls between the first two silences, and once more after the
// third.
constexpr Seconds RESEND_FROM = 6s;
constexpr Seconds RESEND_UNTIL = 8s;
constexpr Seconds LAST_RESEND = 10s;

// The values of the echo counter at which a connection gives up.
constexpr int TABLE_ECHO_LIMIT = 10;
constexpr int LOBBY_ECHO_LIMIT = 20;
/// A lobby summary is one long frame, which gets more time on a slow network.
constexpr int BUSY_LOBBY_ECHO_LIMIT = 35;

constexpr std::string_view ECHO = "echo";
constexpr std::array<std::string_view, 5> LOGGED_MOVES{"turn", "pick", "discard", "meld", "show"};

/// The connection that last set `Global::isNoEchoReconnecting`.
const ServerSocketIO* noEchoReconnector = nullptr;

Seconds now() {
    return platform::Clock::current().elapsed();
}

/// Before the probing that follows the attempt of that number, counted from 1 since the last connect.
Seconds waitBeforeProbing(int failedAttempts) {
    if (failedAttempts <= QUICK_ATTEMPTS)
        return PROBE_DELAY;
    const int doublings = std::min(failedAttempts - QUICK_ATTEMPTS, 5);
    const Seconds step = std::min(LONGEST_WAIT, PROBE_DELAY * (1 << doublings));
    return step * platform::secureRandom(LEAST_SHARE, 1000) / 1000.0;
}

const std::string& transportName() {
    return Global::FV["CONNECTION_TYPE"];
}

Json stateNotice() {
    return {{"attemtfor", transportName()}};
}

void clearNoEchoFlag() {
    Global::isNoEchoReconnecting = false;
    noEchoReconnector = nullptr;
}

} // namespace

void ServerSocketIO::init(Endpoint endpoint) {
    _endpoint = std::move(endpoint);
    _instanceName = fmt::format("{}_{}", _endpoint.tableId, Global::serverSockerCounter++);
    _echoLimit = _endpoint.isLobby() ? LOBBY_ECHO_LIMIT : TABLE_ECHO_LIMIT;
    endReconnect();
    createWispSocket();
}

void ServerSocketIO::send(std::string_view messageClass, const Json& data) {
    if (_isConnected)
        _client->send({{"class", messageClass}, {"data", data}});
    // Logged afterwards, so that the move does not wait for the log's file.
    if (_endpoint.target != "lobby" && messageClass != ECHO)
        log(fmt::format("Sent >> [[{}]]", messageClass));
}

void ServerSocketIO::closeSocket() {
    endReconnect();
    _pendingEcho.cancel();
    // Left set, the flag would keep every other connection from ever giving up.
    if (noEchoReconnector == this)
        clearNoEchoFlag();
    if (_client)
        log(fmt::format("ServerSocket.io calling to closeSocket 111 == {}:: {}", _endpoint.target,
                        _endpoint.tableId));
    if (_client || _connectTimeout.isActive())
        closeWispSocket();
}

void ServerSocketIO::createWispSocket() {
    if (_client) {
        log("CreateWispSocket in ServerSocketIO calling to close WispSocket");
        closeWispSocket();
    }
    _connectTimeout = after(CONNECT_LIMIT, [this] { onConnectError(); });
    dispatch(ServerEvent::CONNECTING);
    if (!_connectTimeout.isActive())
        return; // a listener has closed the connection

    _client = platform::makeOwned<WispSocket>(_endpoint);
    listen(*_client, WispSocketEvent::MESSAGE, [this](const Json& message) { onMessage(message); });
    listen(*_client, WispSocketEvent::MESSAGE_PROCESSING, [this] { handleEchoReceived(); });
    listen(*_client, WispSocketEvent::HEARTBEAT, [this] { handleEchoReceived(); });
    listen(*_client, WispSocketEvent::CONNECT, [this] { onConnect(); });
    listen(*_client, WispSocketEvent::CLOSE, [this](const Json& cause) { onClose(cause); });
    listen(*_client, WispSocketEvent::DISCONNECT, [this] { onDisconnect(); });
    listen(*_client, WispSocketEvent::CONNECT_ERROR, [this] { onConnectError(); });
    listen(*_client, WispSocketEvent::SOCKET_ERROR,
           [this](const Json& text) { dispatch(ServerEvent::SOCKETERROR, core::toText(text)); });
}

void ServerSocketIO::closeWispSocket() {
    log("ServerSocketIO Close WispSocket and clear timers for " + _instanceName);
    _checkTimer.cancel();
    _connectTimeout.cancel();
    if (!_client)
        return;
    log("ServerSocketIO calling to close wisp socket -- " + _endpoint.target);
    _isConnected = false;
    _client.reset();
    log("ServerSocketIO closed WispSocket------------- all events removed for " + _instanceName);
}

void ServerSocketIO::onConnect() {
    log(fmt::format("ServerSocketIO connected to {} as {} at {}", _endpoint.target, _instanceName,
                    core::Lib::secondsSinceStart()));
    clearNoEchoFlag();
    _connectTimeout.cancel();
    _isConnected = true;
    _connectedAt = now();
    createEchoTimers();
    if (std::exchange(_wasConnectedBefore, true))
        core::Log::logAllInfo();
    dispatch(ServerEvent::CONNECT, stateNotice());
}

void ServerSocketIO::onMessage(const Json& message) {
    const std::string messageClass = core::textAt(message, "class");
    if (_endpoint.isLobby())
        _echoLimit = LOBBY_ECHO_LIMIT;
    else if (std::ranges::find(LOGGED_MOVES, messageClass) != LOGGED_MOVES.end())
        log(fmt::format("Rcv << [{}]", messageClass));

    handleEchoReceived(messageClass == ECHO);
    if (messageClass == ECHO || messageClass.empty())
        return;
    _lastClass = messageClass;
    if (_endpoint.isLobby())
        Global::lastMessageReceived = messageClass;
    dispatch(ServerEvent::Message{messageClass}, message);
}

void ServerSocketIO::onClose(const Json& cause) {
    log(_endpoint.target + " OnClose Event method ");
    reportAndReconnect(
        ServerEvent::CLOSE, stateNotice(),
        fmt::format("On Close({}):  Type == {}:: close", _endpoint.tableId, core::toText(cause)));
}

void ServerSocketIO::onDisconnect() {
    log("on Disconnect event " + _endpoint.target);
    reportAndReconnect(ServerEvent::DISCONNECT, stateNotice(),
                       fmt::format("On Disconnect({}). Type == null:: disconnect", _endpoint.tableId));
}

void ServerSocketIO::onConnectError() {
    reportAndReconnect(ServerEvent::CONNECT_ERROR,
                       {{"type", "CONNECT_ERROR"}, {"attemtfor", transportName()}},
                       fmt::format("Connect error({}). Type == null:: connectError", _endpoint.tableId));
}

void ServerSocketIO::reportAndReconnect(const ServerEvent::Notice& event, const Json& notice,
                                        const std::string& reason) {
    const platform::Ref<WispSocket> failedClient(_client.get());
    dispatch(event, notice);
    // Unless a listener has closed the connection, or opened another.
    if (failedClient)
        reconnect(reason, DisconnectFor::Failure);
}

void ServerSocketIO::log(const std::string& text) const {
    core::Log::LogMessage(text, core::Log::MESSAGE_ERR, _endpoint.tableId);
}

void ServerSocketIO::createEchoTimers() {
    _isEchoResent = false;
    _isFirstAfterConnect = true;
    sendEcho();
    _checkTimer = every(CHECK_PERIOD, [this] { checkIsEchoReceived(); });
}

void ServerSocketIO::handleEchoReceived(bool isEchoAnswer) {
    _lastTrafficTime = now();
    _echoCounter = 1;
    if (_failedAttempts > 0 && _isConnected && _lastTrafficTime - _connectedAt >= HELD_FOR)
        _failedAttempts = 0;
    if (!isEchoAnswer && !_isFirstAfterConnect)
        return;
    _pendingEcho = after(ECHO_DELAY, [this] { sendEcho(); });
    _isEchoResent = false;
    _isFirstAfterConnect = false;
}

void ServerSocketIO::sendEcho() {
    send(ECHO, {{"message", core::Lib::getSeconds()}});
}

void ServerSocketIO::checkIsEchoReceived() {
    ++_echoCounter;
    const auto silence = std::chrono::round<std::chrono::milliseconds>(now() - _lastTrafficTime);
    if (Global::isNoEchoReconnecting) {
        sendEcho();
    } else if (_echoCounter >= _echoLimit) {
        if (_endpoint.isLobby() && _echoLimit < BUSY_LOBBY_ECHO_LIMIT && _client->getSocketState())
            _echoLimit = BUSY_LOBBY_ECHO_LIMIT;
        else
            giveUp();
    } else if (!_isEchoResent && silence > RESEND_FROM && silence < RESEND_UNTIL) {
        sendEcho();
    } else if (!_isEchoResent && silence > LAST_RESEND) {
        _isEchoResent = true;
        sendEcho();
    }
}

void ServerSocketIO::giveUp() {
    Global::isNoEchoReconnecting = true;
    noEchoReconnector = this;
    log(fmt::format("NO-ECHO in {} :: LastMsg = {}::{} :: ConType = {}from {} :: lastHB = {}\n",
                    _endpoint.target, _lastClass, Global::lastMessageReceived, transportName(), _instanceName,
                    core::fixedText(_lastTrafficTime.count(), 2)));
    core::Log::logAllInfo("From No Echo");
    reconnect("EchoTimeOut", DisconnectFor::NoEcho);
}

void ServerSocketIO::reconnect(const std::string& reason, DisconnectFor disconnectFor) {
    log("ServerSocketIO  Attempting for reconnection ---- " + reason);
    _disconnectionTime = now();
    closeWispSocket();
    // Started first, so that a listener who closes the connection ends this too.
    _probeDelay = after(waitBeforeProbing(++_failedAttempts), [this] { checkForConnection(); });
    dispatch(ServerEvent::DISCONNECT, {{"disconnectFor", static_cast<int>(disconnectFor)}});
}

void ServerSocketIO::checkForConnection() {
    _monitor = platform::makeOwned<NetConnectionMonitor>();
    listen(*_monitor, NetCheckerEvent::CONNECTIONSUCCESS, [this] { onInternetConnection(); });
}

void ServerSocketIO::onInternetConnection() {
    log(fmt::format("Internet Found after {} seconds",
                    core::fixedText((now() - _disconnectionTime).count(), 2)));
    dispatch(ServerEvent::RECONNECT);
}

void ServerSocketIO::endReconnect() {
    _probeDelay.cancel();
    _monitor.reset();
}

} // namespace rummy::transport
