#pragma once

#include "app/LobbyRows.h"
#include "app/TourneyRows.h"
#include "model/events/Requests.h"
#include "platform/EventDispatcher.h"

namespace rummy::app {

/// Stores the replies and lobby messages of the communication service in the models, and then tells the app
/// controller by an `AppGameEvent`.
class QVMessageHandler : public platform::EventDispatcher {
public:
    explicit QVMessageHandler(platform::EventDispatcher& communicator);

    /// Seeds the lobby from the packaged list of tables, so that it has something to show at once.
    void storeStaticLobbyData();

    /// Takes up the offer that was made for the table being left, as if the server had answered a join.
    void joinNewTableAfterDrop(const model::DropAndGoApproval& approval);

private:
    void onReply(const core::Json& reply);
    void storeLogin(const core::Json& reply);
    void storeWallet(const core::Json& reply);
    void storeProfile(const core::Json& reply);
    void storeSession(const core::Json& reply);
    void storeFavoriteChange(const core::Json& reply);
    void forgetPreviousAccount();

    void onLobbyMessage(const core::Json& message);
    void onLobbyError(const std::string& text);

    LobbyRows _lobby;
    TourneyRows _tourneys;
};

} // namespace rummy::app
