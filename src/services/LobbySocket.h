#pragma once

#include "services/ILobbySocket.h"
#include "transport/ServerSocketIO.h"

namespace rummy::services {

/// The live connection to the lobby server. It passes the server's messages on unread.
class LobbySocket final : public ILobbySocket {
public:
    LobbySocket();

    void initialise() override;
    void getActiveTables() override;
    void getPlayerState(const model::TourneyRound& round) override;
    void sendAppReady(bool isReconnect, bool isCompact) override;
    void openTable(OpenAs kind, const core::Json& tableConfig) override;
    void updateSession(const std::string& sessionId) override;
    void sendSearchAndJoinRequest(const model::DropAndGoRequest& request) override;

private:
    void onRetire() override { _server->closeSocket(); }

    platform::Owned<transport::ServerSocketIO> _server = platform::makeOwned<transport::ServerSocketIO>();
};

} // namespace rummy::services
