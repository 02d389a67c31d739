#pragma once

#include "model/events/EventBase.h"

namespace rummy::model {

/// What the app controller tells the screen router about tables.
struct GameControlEvent {
    /// The table to open is the model's current one.
    static constexpr Event<> CREATE_NEW_GAME_SCREEN{"GameControlEventCreateNewGameScreen", Bubbles::Yes};
    /// As above, for a running table that the player returns to.
    static constexpr Event<> HANDLE_UNFINISHED{"GameControlEventHandleUnfinished", Bubbles::Yes};
    static constexpr Event<> HIDE_PLAYERSTABLE_WIN{"GameControlEventHidePlayersTableWin", Bubbles::Yes};
    /// The error is in the message model's `socketErrorVO`.
    static constexpr Event<> HANDLE_LOBBY_SOCKET_ERROR{"GameControlEventHandleLobbySocketError",
                                                       Bubbles::Yes};
};

} // namespace rummy::model
