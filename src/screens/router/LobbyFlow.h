#pragma once

#include "core/JsonFwd.h"
#include "screens/router/Topic.h"

namespace rummy::screens {

/// Brings what the lobby connection reports to the lobby, and returns the player to a game that is running.
class LobbyFlow : public Topic {
public:
    explicit LobbyFlow(Router& router);

    /// Whoever logs in next finds the lobby unfiltered and their favourites still to come, and their first
    /// list of running tables reopens one.
    void expectNewLogin();

private:
    void onLobbyFullData();
    void onDeltaLobbyData();
    void onWalletUpdate();
    void updateMyTables();
    void returnTo(const core::Json& runningTable);

    bool _isMyTablesFirstTime = true;
};

} // namespace rummy::screens
