#pragma once

#include "core/JsonFwd.h"
#include "model/events/EventBase.h"

#include <string>
#include <vector>

namespace rummy::model {

/// What the message handlers and the asset creator tell the controllers, once the models are up to date.
struct AppGameEvent {
    static constexpr Event<> ALL_ASSETS_CREATED{"AppGameEventAllAssetsCreated"};
    /// A sprite sheet or the sound library could not be loaded.
    static constexpr Event<> ASSETS_FAILED{"AppGameEventAssetsFailed"};

    // From the lobby message handler. A payload is the reply record, unless noted.
    static constexpr Event<core::Json> HANDLE_SERVER_MESSAGES{"AppGameEventHandleServerMessages"};
    static constexpr Event<> HANDLE_WALLET_MESSAGE{"AppGameEventHandleWalletMessage"};
    static constexpr Event<> HANDLE_PROFILE_MESSAGE{"AppGameEventHandleProfileMessage"};
    static constexpr Event<> HANDLE_SESSION_RESPONSE{"AppGameEventHandleSessionResponse"};
    static constexpr Event<core::Json> HANDLE_REPORT_PROBLEM{"AppGameEventHandleReportProblem"};
    static constexpr Event<core::Json> HANDLE_FAVORITES_REPONSE{"AppGameEventHandleFavoritesREsponse"};
    static constexpr Event<> STORE_SESSION_VALUE{"StoreSessionValue"};
    /// The message's class in `msgName`; for a message about one tournament round, also its data.
    static constexpr Event<core::Json> HANDLE_LOBBY_SOCKET_MESSAGE{"AppGameEventHandleLobbySocketMessage"};
    static constexpr Event<> HANDLE_SOCKET_DISCONNECT{"AppGameEventHandleSocketDisconnect"};
    static constexpr Event<> HANDLE_SOCKET_RECONNECT{"AppGameEventHandleSocketReconnect"};

    // From a table's message handler.
    /// The class of the message just stored.
    static constexpr Event<std::string> HANDLE_GAME_SOCKET_MESSAGE{"AppGameEventHandleGameSocketMessage"};
    static constexpr Event<> HANDLE_GAMESOCKET_ERROR{"AppGameEventHandleGameSocketError"};
    static constexpr Event<> HANDLE_GAMESOCKET_RECONNECT{"AppGameEventHandleGameSocketReconnect"};
    /// The ids of those who left, in their former seat order.
    static constexpr Event<std::vector<std::string>> HANDLE_PLAYER_LEFT{"AppGameEventHandlePlayerLeft"};
    /// The server seat that is reserved for the player in the next round.
    static constexpr Event<int> SIT_MESSAGE{"AppGameEventsitMessage"};
};

} // namespace rummy::model
