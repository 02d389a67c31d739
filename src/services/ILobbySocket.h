#pragma once

#include "model/events/Requests.h"
#include "platform/EventDispatcher.h"

namespace rummy::services {

/// The lobby connection. It raises the socket and connection events of `AppServerEvent`.
class ILobbySocket : public platform::EventDispatcher {
public:
    enum class OpenAs { Join, Watch };

    virtual void initialise() = 0;
    virtual void getActiveTables() = 0;
    virtual void getPlayerState(const model::TourneyRound& round) = 0;
    virtual void sendAppReady(bool isReconnect, bool isCompact) = 0;
    virtual void openTable(OpenAs kind, const core::Json& tableConfig) = 0;
    virtual void updateSession(const std::string& sessionId) = 0;
    virtual void sendSearchAndJoinRequest(const model::DropAndGoRequest& request) = 0;
};

} // namespace rummy::services
