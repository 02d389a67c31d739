#include "services/LobbySocket.h"

#include "core/Log.h"
#include "model/events/AppServerEvent.h"
#include "services/Settings.h"

#include <fmt/format.h>

namespace rummy::services {

using core::Json;
using core::Log;
using model::AppServerEvent;
using transport::ServerEvent;

LobbySocket::LobbySocket() {
    listen(*_server, ServerEvent::CONNECT, [this] { dispatch(AppServerEvent::SERVER_RECONNECTED); });
    listen(*_server, ServerEvent::DISCONNECT, [this] { dispatch(AppServerEvent::SERVER_DISCONNECTED); });
    listen(*_server, ServerEvent::RECONNECT, [this] {
        Log::LogMessage("Server Reconnected == ");
        initialise();
    });
    listen(*_server, ServerEvent::SOCKETERROR,
           [this](const std::string& error) { dispatch(AppServerEvent::HANDLE_SOCKET_ERROR, error); });
    for (const ServerEvent::Message& messageClass : ServerEvent::LOBBY_MESSAGES)
        listen(*_server, messageClass,
               [this](const Json& message) { dispatch(AppServerEvent::HANDLE_SOCKET_RESPONSE, message); });
}

void LobbySocket::initialise() {
    _server->init({.serverAddress = serviceAddress("SERVERIP"), .target = "lobby"});
}

void LobbySocket::getActiveTables() {
    _server->send("active_tables", Json::object());
}

void LobbySocket::getPlayerState(const model::TourneyRound& round) {
    _server->send("tournament_player_state",
                  {{"tournament_id", round.tournamentId}, {"round_id", round.roundId}});
}

void LobbySocket::sendAppReady(bool isReconnect, bool isCompact) {
    Log::LogMessage(
        fmt::format("sendAppReady ----- Flag :{}   :: compactMode == :{}", isReconnect, isCompact));
    _server->send("client_ready", {{"is_reconnect", isReconnect}, {"is_compact", isCompact}});
}

void LobbySocket::openTable(OpenAs kind, const Json& tableConfig) {
    _server->send(kind == OpenAs::Join ? "join" : "watch", {{"table_config", tableConfig}});
}

void LobbySocket::updateSession(const std::string& sessionId) {
    _server->send("session_id", {{"session_id", sessionId}});
}

void LobbySocket::sendSearchAndJoinRequest(const model::DropAndGoRequest& request) {
    const Json source{{"bet_amount", 0}, {"source_table_id", request.tableId}, {"same_value_table", true}};
    _server->send("search_and_join", {{"_key", request.key}, {"source_table_details", source}});
}

} // namespace rummy::services
