#pragma once

#include "core/JsonFwd.h"
#include "core/Xml.h"
#include "model/events/EventBase.h"

#include <string>

namespace rummy::model {

/// What the communication services tell the message handlers and the app controller.
struct AppHandlerEvent {
    static constexpr Event<> CONFIGURATION_LOADED{"AppHandlerEventConfigurationLoaded"};
    /// A configuration file could not be loaded, and the chain has stopped.
    static constexpr Event<> CONFIGURATION_FAILED{"AppHandlerEventConfigurationFailed"};
    /// The remembered session's root element; a missing one when the file cannot be read.
    static constexpr Event<core::Xml> LOCAL_USER_DATA_LOADED{"AppHandlerEventLocalUserDataLoaded"};

    /// A reply record: the fields of one reply, and its name in `messageName`.
    static constexpr Event<core::Json> HANDLE_SERVER_MESSAGES{"AppHandlerEventHandleServerMessages"};
    static constexpr Event<> HANDLE_LOGIN_ERROR{"AppHandlerEventHandleLoginError"};

    // The lobby connection.
    static constexpr Event<> HANDLE_SERVER_CONNECTING{"AppHandlerEventHandleServerConnecting"};
    static constexpr Event<> HANDLE_SERVER_DISCONNECT{"AppHandlerEventHandleServerDisconnect"};
    static constexpr Event<> HANDLE_SERVER_RECONNECT{"AppHandlerEventHandleServerReconnect"};
    /// A socket message: `class` and `data`.
    static constexpr Event<core::Json> HANDLE_LOBBY_SOCKETSERVER_MESSAGE{
        "AppHandlerEventHandleLobbySocketServerMessage"};
    /// The server's message, a "+" and its error code.
    static constexpr Event<std::string> HANDLE_LOBBY_SOCKET_ERROR{"AppHandlerEventHandleLobbySocketError"};

    // A table connection.
    /// A socket message with the connection's `tableId` added.
    static constexpr Event<core::Json> HANDLE_GAME_SOCKETSERVER_MESSAGE{
        "AppHandlerEventHandleGameSocketServerMessage"};
    static constexpr Event<std::string> HANDLE_GAME_SOCKETSERVER_ERROR{
        "AppHandlerEventHandleGameSocketServerError"};
    static constexpr Event<> HANDLE_GAMESERVER_RECONNECT{"AppHandlerEventHandleGameServerReconnect"};
};

} // namespace rummy::model
