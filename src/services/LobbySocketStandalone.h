#pragma once

#include "services/ILobbySocket.h"

namespace rummy::services {

/// A lobby without a server: it plays built-in summaries for a few hours, and answers no request.
class LobbySocketStandalone final : public ILobbySocket {
public:
    void initialise() override;
    void getActiveTables() override {}
    void getPlayerState(const model::TourneyRound&) override {}
    void sendAppReady(bool, bool) override {}
    void openTable(OpenAs, const core::Json&) override {}
    void updateSession(const std::string&) override {}
    void sendSearchAndJoinRequest(const model::DropAndGoRequest&) override {}

private:
    void schedule(const std::string& messageClass, const core::Json& rows);
};

} // namespace rummy::services
