#pragma once

#include "core/JsonFwd.h"
#include "model/events/EventBase.h"

#include <string>

namespace rummy::model {

/// What a table connection tells its table's communication service.
struct GameServerEvent {
    /// A socket message: `class` and `data`.
    static constexpr Event<core::Json> HANDLE_SOCKET_RESPONSE{"GameServerEventHandleSocketResponse"};
    /// The server's message, a "+" and its error code.
    static constexpr Event<std::string> HANDLE_SOCKET_ERROR{"GameServerEventHandleSocketError"};
    static constexpr Event<> NETWORK_STATE_RECONNECT{"GameServerEventNetworkStateReconnect"};
};

} // namespace rummy::model
