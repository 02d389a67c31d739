#pragma once

#include "core/JsonFwd.h"
#include "model/events/EventBase.h"

#include <string>

namespace rummy::model {

/// What the requestors and the lobby connection tell the communication service.
struct AppServerEvent {
    /// A reply record: the fields of one reply, and its name in `messageName`.
    static constexpr Event<core::Json> HANDLE_API_RESPONSE{"AppServerEventHandleAPIResponse"};
    static constexpr Event<core::Json> HANDLE_HTTP_RESPONSE{"AppServerEventHandleHTTPResponse"};
    /// True when the request that failed was the login.
    static constexpr Event<bool> HANDLE_HTTP_ERROR{"AppServerEventHandleHTTPError"};
    static constexpr Event<> HANDLE_LOGIN_ERROR{"AppServerEventHandleLoginError"};

    /// A socket message: `class` and `data`.
    static constexpr Event<core::Json> HANDLE_SOCKET_RESPONSE{"AppServerEventHandleSocketResponse"};
    /// The server's message, a "+" and its error code.
    static constexpr Event<std::string> HANDLE_SOCKET_ERROR{"AppServerEventHandleLobbySocketError"};
    static constexpr Event<> SERVER_DISCONNECTED{"AppServerEventServerDisconnected"};
    /// On every connect, the first included.
    static constexpr Event<> SERVER_RECONNECTED{"AppServerEventServerReconnected"};
};

} // namespace rummy::model
