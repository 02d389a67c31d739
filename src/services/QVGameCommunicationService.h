#pragma once

#include "model/events/Requests.h"
#include "rules/CardId.h"
#include "services/ICommunicationService.h"

namespace rummy::services {

class GameSocket;

/// One table's side of the conversation with its game server. A request reports nothing back, and is lost
/// while there is no connection; what the server says is raised as an `AppHandlerEvent`.
class QVGameCommunicationService : public ICommunicationService {
public:
    explicit QVGameCommunicationService(std::string tableKey);
    ~QVGameCommunicationService() override;

    /// The table's lobby key. The `tableId` inside messages is the server's id of the table.
    const std::string& tableId() const { return _tableKey; }

    /// Connects to the joined table under the application model's current table key.
    void createTable();
    /// Closes the connection, of which nothing is heard afterwards.
    void destroy();
    /// Moves to the table that a tournament has just allocated.
    void updateNewTourneyTable();
    void closeWispSocket();

    /// An amount is an amount map, or null.
    void sendRefillRequest(const std::string& buyinType, const core::Json& amount = {});
    void sendSitRequest(int seatId, const std::vector<std::string>& buyinTypes,
                        const core::Json& amount = {});
    void sendHandRequest();
    void closeGameTable(bool isUserConfirmed);
    void sendPickRequest(model::Pile pile);
    void sendDiscardRequest(const rules::CardId& card);
    void sendDropRequest();
    void sendDropAndGoRefundRequest();
    void sendShowRequest(const rules::CardId& card);
    void sendDeckCutRequest(int cardIndex, bool skip = false);
    /// Sends nothing without groups.
    void sendMeldGroupsRequest(const std::optional<rules::CardGroups>& groups);
    void sendMeldRequest(const std::optional<rules::CardGroups>& groups);
    void sendSplitAccetance();
    void sendRejoinAccetance(const std::vector<std::string>& rejoinTypes);

private:
    void onRetire() override { destroy(); }
    void handleGameSocketResponse(core::Json message);

    template <class Operation, class... Arguments>
    void request(Operation operation, const Arguments&... arguments);

    std::string _tableKey;
    platform::Owned<GameSocket> _gameSocket;
};

} // namespace rummy::services
