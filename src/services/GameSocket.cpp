#include "services/GameSocket.h"

#include "core/Global.h"
#include "core/Json.h"
#include "core/Log.h"
#include "model/events/GameServerEvent.h"
#include "services/Settings.h"
#include "transport/ServerSocketIO.h"

#include <fmt/format.h>

namespace rummy::services {

using core::Json;
using model::GameServerEvent;
using transport::ServerEvent;

GameSocket::GameSocket() : _server(platform::makeOwned<transport::ServerSocketIO>()) {
    listen(*_server, ServerEvent::CONNECT, [this](const Json& notice) { onServerConnect(notice); });
    listen(*_server, ServerEvent::DISCONNECT, [this](const Json& notice) { onServerDisconnect(notice); });
    listen(*_server, ServerEvent::RECONNECT, [this] { onServerReconnect(); });
    listen(*_server, ServerEvent::SOCKETERROR,
           [this](const std::string& error) { dispatch(GameServerEvent::HANDLE_SOCKET_ERROR, error); });
    for (const ServerEvent::Message& messageClass : ServerEvent::TABLE_MESSAGES)
        listen(*_server, messageClass,
               [this](const Json& message) { dispatch(GameServerEvent::HANDLE_SOCKET_RESPONSE, message); });
}

GameSocket::~GameSocket() = default;

void GameSocket::initialise(const std::string& tableId, const std::string& serverId) {
    _tableId = tableId;
    _serverId = serverId;
    connect();
}

void GameSocket::closeWispSocket() {
    _server->closeSocket();
}

void GameSocket::connect() {
    log("GameSocket created == for table id :" + _tableId);
    _server->init({.serverAddress = serviceAddress("SERVERIP"),
                   .sessionId = loginSessionId(),
                   .target = "table",
                   .serverId = _serverId,
                   .tableId = _tableId});
}

void GameSocket::onServerConnect(Json notice) {
    notice["class"] = "connected";
    dispatch(GameServerEvent::HANDLE_SOCKET_RESPONSE, notice);
}

/// Every loss of the connection starts a reconnect, which the table hears of at once: the internet may not be
/// found again for a long time, and until then the table would look as if nothing were wrong.
void GameSocket::onServerDisconnect(const Json& notice) {
    core::Log::LogMessage("Game --- onServerDisconnect");
    // The server's disconnect packet is followed by the start of the reconnect, which carries
    // `disconnectFor`.
    if (core::hasValue(notice, "disconnectFor"))
        dispatch(GameServerEvent::NETWORK_STATE_RECONNECT);
}

void GameSocket::onServerReconnect() {
    log(fmt::format("Reconnecting Game == {} _serverId   :{}", _tableId, _serverId));
    connect();
}

void GameSocket::refill(const std::string& buyinType, const Json& amount) {
    _server->send("refill", {{"buyin_type", buyinType}, {"amount", amount}});
}

void GameSocket::sit(int seatId, const std::vector<std::string>& buyinTypes) {
    sitWithCurrency(seatId, buyinTypes, 0);
}

void GameSocket::sitWithCurrency(int seatId, const std::vector<std::string>& buyinTypes, const Json& amount) {
    _server->send("sit", {{"seat_id", seatId}, {"buyin_type", buyinTypes}, {"buyin_amount", amount}});
}

void GameSocket::hand() {
    _server->send("hand", Json::object());
}

void GameSocket::leave(bool isUserConfirmed) {
    _server->send("leave", {{"force", isUserConfirmed}});
    log(fmt::format("OutGoing leave message {}  isUserConfirmed  :{}", _tableId, isUserConfirmed));
}

void GameSocket::pick(std::string_view pile) {
    _server->send("pick", {{"pile", pile}});
}

void GameSocket::discard(const rules::CardId& card) {
    _server->send("discard", {{"card", card}});
}

void GameSocket::drop() {
    _server->send("drop", Json::object());
}

void GameSocket::refundRequest() {
    _server->send("refund_amount", Json::object());
}

void GameSocket::show(const rules::CardId& card) {
    _server->send("show", {{"card", card}});
}

void GameSocket::deckCut(int cardIndex, bool skip) {
    _server->send("cut", {{"card_index", cardIndex}, {"skip", skip}});
    log("Cut Confirmation " + core::Global::alias);
}

void GameSocket::meldGourps(const rules::CardGroups& groups) {
    _server->send("meld_groups", {{"meld_groups", groups}});
}

void GameSocket::meld(const std::optional<rules::CardGroups>& groups) {
    _server->send("meld", {{"meld_groups", groups ? Json(*groups) : Json()}});
}

void GameSocket::split() {
    _server->send("split", Json::object());
}

void GameSocket::rejoin(const std::vector<std::string>& rejoinTypes) {
    _server->send("rejoin", {{"rejoin_type", rejoinTypes}});
}

void GameSocket::log(const std::string& text) const {
    core::Log::LogMessage(text, core::Log::MESSAGE_ERR, _tableId);
}

} // namespace rummy::services
