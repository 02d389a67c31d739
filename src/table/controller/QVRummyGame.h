#pragma once

#include "model/GameMessageModel.h"
#include "model/events/Requests.h"
#include "model/session/JoinedTableVO.h"
#include "table/TableContext.h"
#include "ui/QVViewComp.h"

namespace rummy::services {
class QVGameCommunicationService;
}

namespace rummy::table {

class QVGameMessageHandler;

/// The root of one open table, with its model, its connection and its message store. It sends what the
/// table's views ask for, and leaves the reactions to what comes back to its subclass.
///
/// Removing it from the display tears the table down, which may happen inside any of its own events.
class QVRummyGame : public ui::QVViewComp {
public:
    explicit QVRummyGame(model::JoinedTableVO table);
    ~QVRummyGame() override;

    const model::JoinedTableVO& joinedTable() const { return _joinedTable; }
    const std::string& tableKey() const { return _joinedTable.tableKey; }
    const std::string& tableId() const { return _joinedTable.tableId; }
    bool isWaitingForTable() const { return tableId() == WAITING; }
    model::GameMessageModel& gameMessageModel() { return _gameMessageModel; }

    /// Connects, once the table is on display. It has to be the application model's current table.
    virtual void createGame();
    /// Goes over to the table that a tournament has allocated, or waits without a connection if it names
    /// none.
    void moveTo(model::JoinedTableVO table);
    /// Sends "leave". Unless it is confirmed, the server asks back when the player has something at stake.
    void onCloseGameTable(bool isUserConfirmed);

    static bool namesTable(const model::JoinedTableVO& table);

protected:
    /// The message is in the model by now, as is the error.
    virtual void onGameSocketMessage(const std::string& messageClass) = 0;
    virtual void onGameSocketError() = 0;
    virtual void onGameSocketReconnecting() = 0;
    virtual void handlePlayerLeft(const std::vector<std::string>& aliases) = 0;

private:
    void onRetire() override { destroyGame(); }
    void destroyGame();
    void setJoinedTable(model::JoinedTableVO table);
    void listenToStore();
    void listenForSeatRequests();
    void listenForPlayRequests();
    void onSendSitRequest(const model::SitRequest& request);
    void onSendRefillRequest(const core::Json& amount);
    void onUserPicked(model::Pile pile);
    void showMessageWaitingScreen();
    /// The connection, for a request whose answer the player has to wait for.
    services::QVGameCommunicationService& awaited();

    model::JoinedTableVO _joinedTable;
    model::GameMessageModel _gameMessageModel;
    platform::Owned<services::QVGameCommunicationService> _gameCommunicator;
    platform::Owned<QVGameMessageHandler> _gameMessageHandler;
};

} // namespace rummy::table
