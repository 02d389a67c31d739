#pragma once

#include "core/JsonFwd.h"
#include "screens/router/Topic.h"

namespace rummy::screens {

/// Brings what the lobby connection reports to the lobby, and returns the player to a game that is running.
class LobbyFlow : public Topic {
public:
    explicit LobbyFlow(Router& router);

    /// The next list of running tables is the first of a login, and reopens one.
    void expectNewLogin() { _isMyTablesFirstTime = true; }

private:
    void onLobbyFullData();
    void onDeltaLobbyData();
    void onWalletUpdate();
    void updateMyTables();
    void returnTo(const core::Json& runningTable);

    bool _isMyTablesFirstTime = true;
};

} // namespace rummy::screens
