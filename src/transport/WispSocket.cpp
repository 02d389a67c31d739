/*
 * Joins a socket.io server in two steps: an HTTPS request fetches a session id and a heartbeat
 * time-out, then a WebSocket is opened under that id. Incoming records go from onRecord to
 * onPacket, which picks a handler by the packet's first character, and most leave as events. The
 * request, the heartbeat timer and the socket each sit in a member, so disconnectSocket can end
 * the attempt at whatever stage it is.
 */
#include "transport/WispSocket.h"

#include "core/Json.h"
#include "core/Lib.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/net/Network.h"

#include <fmt/format.h>

#include <cmath>

namespace rummy::transport {

using core::Json;
using platform::escapeForAddress;

namespace {

// The values run on from '0' to '7', and onPacket casts a packet's first character straight to
// them, so their order is part of the protocol. JsonMessage is '4', which send writes by hand.
enum class Packet : char {
    Disconnect = '0',
    Connect,
    Heartbeat,
    Message,
    JsonMessage,
    Event,
    Acknowledgement,
    Error
};

/// Session id, heartbeat time-out, close time-out and transports.
constexpr std::size_t DISCOVERY_FIELDS = 4;
constexpr double HEARTBEATS_PER_TIMEOUT = 5;

/// A packet is "type:id:endpoint:data"; one with fewer colons is taken whole.
std::string_view dataOf(std::string_view packet) {
    std::size_t start = 0;
    // In 4:::{"a":1} the third colon is at index 3, so the data starts at 4. The search stops
    // there, and colons inside the JSON do no harm.
    for (int field = 0; field < 3; ++field) {
        const std::size_t colon = packet.find(':', start);
        if (colon == std::string_view::npos)
            return packet;
        start = colon + 1;
    }
    return packet.substr(start);
}

void makeKeyText(Json& record) {
    if (const auto key = record.find("key"); key != record.end() && key->is_number())
        *key = core::toText(*key);
}

/// Table keys come as bare 64-bit numbers. As text, no later reader can round them.
void makeTableKeysText(Json& message) {
    const auto data = message.find("data");
    if (data == message.end())
        return;
    // The class tells where the keys lie: in data itself for a single table, in each element of a
    // list for active_tables.
    const std::string messageClass = core::textAt(message, "class");
    if (messageClass == "join" || messageClass == "watch" || messageClass == "search_and_join") {
        makeKeyText(*data);
    } else if (messageClass == "active_tables" && data->contains("active_tables")) {
        for (Json& table : (*data)["active_tables"])
            makeKeyText(table);
    }
}

} // namespace

WispSocket::WispSocket(Endpoint endpoint)
    : _endpoint(std::move(endpoint)), _uid(core::Lib::genarateUniqueID()) {
    const std::string url =
        fmt::format("https://{}?time={}&target={}&server_id={}&uid={}&",
                    cutScheme(_endpoint.serverAddress).second, core::numberText(core::Lib::getTimeStamp()),
                    _endpoint.target, escapeForAddress(_endpoint.serverId), _uid);
    _discovery = platform::Network::current().send(*this, platform::HttpRequest::postForm(url, {}),
                                                   [this](const auto& response) { onDiscovery(response); });
}

// Without a socket, before discovery succeeds or after a disconnect, the message is dropped and
// not queued.
void WispSocket::send(const Json& message) {
    if (_webSocket)
        _webSocket->send("4:::" + core::writeJson(message));
}

void WispSocket::disconnectSocket() {
    // A response that came later would open a new socket, and a heartbeat tick uses _webSocket
    // without a test, so both stop before the socket goes.
    _discovery.cancel();
    _heartbeat.cancel();
    _webSocket.reset();
}

void WispSocket::onDiscovery(const platform::HttpResponse& response) {
    const std::vector<std::string> fields = core::split(response.body, ':');
    const int heartBeatTimeout = fields.size() == DISCOVERY_FIELDS ? core::parseInt(fields[1]) : 0;
    // A positive time-out proves that there were four fields, so fields[0] is read only when it
    // exists.
    if (response.status != 200 || heartBeatTimeout <= 0 || fields[0].empty())
        return dispatch(WispSocketEvent::CONNECT_ERROR, {});
    // Rounded up to whole seconds, so it is never zero: 60 gives 12, and 3 gives 0.6 and so 1.
    _heartbeatPeriod = platform::Seconds(std::ceil(heartBeatTimeout / HEARTBEATS_PER_TIMEOUT));

    _webSocket = platform::makeOwned<WebSocket>();
    // Attached before init, so that a notice raised while connecting is not missed.
    listen(*_webSocket, WebSocket::NOTICE, [this] {
        for (const WebSocket::Record& record : _webSocket->receiveEvents())
            onRecord(record);
    });
    _webSocket->init(*this, socketURL(fields[0]), core::parseInt(_endpoint.tableId));
}

std::string WispSocket::socketURL(std::string_view sessionID) const {
    const std::string server =
        _endpoint.serverId.empty() ? "" : "&server_id=" + escapeForAddress(_endpoint.serverId);
    return fmt::format("wss://{}websocket/{}?table_id={}&target={}{}&session_id={}&uid={}",
                       cutScheme(_endpoint.serverAddress).second, escapeForAddress(sessionID),
                       escapeForAddress(_endpoint.tableId), _endpoint.target, server,
                       escapeForAddress(_endpoint.sessionId), _uid);
}

void WispSocket::onRecord(const WebSocket::Record& record) {
    using enum WebSocket::Record::Type;
    switch (record.type) {
    // An open transport is not yet a session; CONNECT waits for the server's connect packet.
    case Open:
        return;
    case Message:
        return onPacket(record.data);
    case MessageProcessing:
        return dispatch(WispSocketEvent::MESSAGE_PROCESSING, {});
    // A failed connection is as dead as a closed one; waiting for the echo check would lose the player's
    // moves.
    case Error:
    case Close:
        return dispatch(WispSocketEvent::CLOSE,
                        "Firing close due to: data.type i\tONData = close " + record.desc);
    }
}

void WispSocket::onPacket(std::string_view packet) {
    if (packet.empty())
        return;
    // A character outside '0' to '7' matches no case, and the packet is dropped without a log
    // entry.
    switch (static_cast<Packet>(packet.front())) {
    case Packet::Disconnect:
        log("WispSocket _onDisconnect");
        return dispatch(WispSocketEvent::DISCONNECT, {});
    case Packet::Connect:
        return onConnectPacket();
    case Packet::Heartbeat:
        return dispatch(WispSocketEvent::HEARTBEAT, {});
    case Packet::Message:
        return dispatch(WispSocketEvent::MESSAGE, dataOf(packet));
    case Packet::JsonMessage:
        return onJsonPacket(dataOf(packet));
    case Packet::Event:
        return onEventPacket(dataOf(packet));
    case Packet::Error:
        return dispatch(WispSocketEvent::SOCKET_ERROR, dataOf(packet));
    case Packet::Acknowledgement:
        return;
    }
}

void WispSocket::onConnectPacket() {
    dispatch(WispSocketEvent::CONNECT, {});
    // A listener of CONNECT may have disconnected, and then the timer must not start. A second
    // connect packet leaves a running timer alone.
    if (_webSocket && !_heartbeat.isActive())
        _heartbeat = every(_heartbeatPeriod, [this] { _webSocket->send("2::"); });
}

void WispSocket::onJsonPacket(std::string_view data) {
    if (std::optional<Json> message = decode(data)) {
        makeTableKeysText(*message);
        dispatch(WispSocketEvent::MESSAGE, *message);
    }
}

// The server picks the event's name: {"name":"x","args":[1]} raises x with [1].
void WispSocket::onEventPacket(std::string_view data) {
    if (const std::optional<Json> event = decode(data)) {
        const std::string name = core::textAt(*event, "name");
        dispatch(WispSocketEvent::Event{name}, core::member(*event, "args"));
    }
}

// Text that is not JSON yields nothing; the callers then raise no event, and the connection stays
// up.
std::optional<Json> WispSocket::decode(std::string_view data) const {
    std::optional<Json> value = core::parseJson(data);
    if (!value)
        log(fmt::format("WispSocket dropped a packet of {} bytes that is not JSON", data.size()));
    return value;
}

// Raised as CLOSE, so listeners meet it as they do a lost connection; error only logs.
void WispSocket::fatal(const std::string& text) {
    log("WispSocket fatal");
    dispatch(WispSocketEvent::CLOSE, "Firing close due to fatal error: " + text);
}

void WispSocket::error(const std::string& text) {
    log("WispSocket onError method == " + text);
}

void WispSocket::log(const std::string& text) const {
    core::Log::LogMessage(text, core::Log::MESSAGE_ERR, _endpoint.tableId);
}

} // namespace rummy::transport
