#pragma once

#include "core/JsonFwd.h"
#include "platform/EventDispatcher.h"
#include "rules/CardId.h"

namespace rummy::transport {
class ServerSocketIO;
}

namespace rummy::services {

/// The connection to one table. It builds the player's messages, and passes the server's on as
/// `GameServerEvent`s. `NETWORK_STATE_RECONNECT` comes as soon as the connection is lost, and the connection
/// comes back by itself once the internet is found.
class GameSocket : public platform::EventDispatcher {
public:
    GameSocket();
    ~GameSocket() override;

    void initialise(const std::string& tableId, const std::string& serverId);
    void closeWispSocket();
    const std::string& tableId() const { return _tableId; }

    void refill(const std::string& buyinType, const core::Json& amount);
    void sit(int seatId, const std::vector<std::string>& buyinTypes);
    void sitWithCurrency(int seatId, const std::vector<std::string>& buyinTypes, const core::Json& amount);
    void hand();
    void leave(bool isUserConfirmed);
    void pick(std::string_view pile);
    void discard(const rules::CardId& card);
    void drop();
    void refundRequest();
    void show(const rules::CardId& card);
    void deckCut(int cardIndex, bool skip);
    void meldGourps(const rules::CardGroups& groups);
    void meld(const std::optional<rules::CardGroups>& groups);
    void split();
    void rejoin(const std::vector<std::string>& rejoinTypes);

private:
    void onRetire() override { closeWispSocket(); }
    void connect();
    void onServerConnect(core::Json notice);
    void onServerDisconnect(const core::Json& notice);
    void onServerReconnect();
    void log(const std::string& text) const;

    platform::Owned<transport::ServerSocketIO> _server;
    std::string _tableId;
    std::string _serverId;
};

} // namespace rummy::services
