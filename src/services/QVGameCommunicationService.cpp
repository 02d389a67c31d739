#include "services/QVGameCommunicationService.h"

#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppHandlerEvent.h"
#include "model/events/GameServerEvent.h"
#include "services/GameSocket.h"

#include <fmt/format.h>

namespace rummy::services {

using core::Json;
using core::Log;
using model::AppHandlerEvent;
using model::GameServerEvent;
using model::QVAppModel;

namespace {

void logOutgoing(const std::string& text) {
    Log::LogMessage(text, Log::MESSAGE_ERR, QVAppModel::getInstance().currentTableId);
}

} // namespace

QVGameCommunicationService::QVGameCommunicationService(std::string tableKey)
    : _tableKey(std::move(tableKey)) {}

QVGameCommunicationService::~QVGameCommunicationService() = default;

void QVGameCommunicationService::createTable() {
    const QVAppModel& app = QVAppModel::getInstance();
    const auto joined = app.joinedTableData.find(app.currentTableKey);
    if (joined == app.joinedTableData.end())
        return Log::LogMessage(
            "Exception at QVGameCommunicationService :: createTable  ==  :no joined table has the key " +
            app.currentTableKey);

    _gameSocket = platform::makeOwned<GameSocket>();
    listen(*_gameSocket, GameServerEvent::HANDLE_SOCKET_RESPONSE,
           [this](const Json& message) { handleGameSocketResponse(message); });
    listen(*_gameSocket, GameServerEvent::HANDLE_SOCKET_ERROR, [this](const std::string& error) {
        dispatch(AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_ERROR, error);
    });
    listen(*_gameSocket, GameServerEvent::NETWORK_STATE_RECONNECT,
           [this] { dispatch(AppHandlerEvent::HANDLE_GAMESERVER_RECONNECT); });
    _gameSocket->initialise(joined->second.tableId, joined->second.serverId);
}

void QVGameCommunicationService::destroy() {
    _gameSocket.reset();
}

void QVGameCommunicationService::updateNewTourneyTable() {
    destroy();
    createTable();
}

void QVGameCommunicationService::closeWispSocket() {
    if (_gameSocket)
        _gameSocket->closeWispSocket();
}

void QVGameCommunicationService::handleGameSocketResponse(Json message) {
    message["tableId"] = _gameSocket->tableId();
    dispatch(AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE, message);
}

/// A tournament player who is waiting for a table has no connection.
template <class Operation, class... Arguments>
void QVGameCommunicationService::request(Operation operation, const Arguments&... arguments) {
    if (_gameSocket)
        std::invoke(operation, *_gameSocket, arguments...);
    else
        Log::LogMessage("GameSocket :: sendToServer  == no connection for " + _tableKey);
}

void QVGameCommunicationService::sendRefillRequest(const std::string& buyinType, const Json& amount) {
    request(&GameSocket::refill, buyinType, amount);
}

void QVGameCommunicationService::sendSitRequest(int seatId, const std::vector<std::string>& buyinTypes,
                                                const Json& amount) {
    if (amount.is_null())
        request(&GameSocket::sit, seatId, buyinTypes);
    else
        request(&GameSocket::sitWithCurrency, seatId, buyinTypes, amount);
}

void QVGameCommunicationService::sendHandRequest() {
    request(&GameSocket::hand);
}

void QVGameCommunicationService::closeGameTable(bool isUserConfirmed) {
    Log::LogMessage(fmt::format(
        "QVGameCommunicationService :: closeGameTable  == isUserConfirmed :{}    _gameSocket  :{}",
        isUserConfirmed, _gameSocket ? "GameSocket " + _gameSocket->tableId() : "null"));
    request(&GameSocket::leave, isUserConfirmed);
}

void QVGameCommunicationService::sendPickRequest(model::Pile pile) {
    request(&GameSocket::pick, pile == model::Pile::Open ? "open" : "closed");
    logOutgoing("OutGoing pick message");
}

void QVGameCommunicationService::sendDiscardRequest(const rules::CardId& card) {
    request(&GameSocket::discard, card);
    logOutgoing("OutGoing discard message ");
}

void QVGameCommunicationService::sendDropRequest() {
    request(&GameSocket::drop);
    logOutgoing("OutGoing drop message");
}

void QVGameCommunicationService::sendDropAndGoRefundRequest() {
    request(&GameSocket::refundRequest);
    logOutgoing("OutGoing drop and go refund message");
}

void QVGameCommunicationService::sendShowRequest(const rules::CardId& card) {
    request(&GameSocket::show, card);
}

void QVGameCommunicationService::sendDeckCutRequest(int cardIndex, bool skip) {
    request(&GameSocket::deckCut, cardIndex, skip);
    logOutgoing(fmt::format("OutGoing DeckCut message {}", cardIndex));
}

void QVGameCommunicationService::sendMeldGroupsRequest(const std::optional<rules::CardGroups>& groups) {
    if (groups)
        request(&GameSocket::meldGourps, *groups);
}

void QVGameCommunicationService::sendMeldRequest(const std::optional<rules::CardGroups>& groups) {
    request(&GameSocket::meld, groups);
}

void QVGameCommunicationService::sendSplitAccetance() {
    request(&GameSocket::split);
}

void QVGameCommunicationService::sendRejoinAccetance(const std::vector<std::string>& rejoinTypes) {
    request(&GameSocket::rejoin, rejoinTypes);
}

} // namespace rummy::services
