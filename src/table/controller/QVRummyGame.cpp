/*
 * Links one table's views to its connection. Requests raised on the table object go out through
 * the communicator; what comes back is written into the round record by the message store, whose
 * announcements end in the virtual handlers of the subclass. Both ends exist from createGame() to
 * destroyGame(), and the request methods use the communicator without a check, so they count on
 * that span. Requests sent through awaited() first raise the waiting overlay, which the subclass
 * has to take down again.
 */
#include "table/controller/QVRummyGame.h"

#include "model/events/AppGameEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "services/QVGameCommunicationService.h"
#include "table/TableContext.h"
#include "table/controller/QVGameMessageHandler.h"

namespace rummy::table {

using model::AppGameEvent;
using model::GameUIEvent;
using model::Pile;
using rules::CardGroups;
using rules::CardId;

// The tournament flag must be set before setJoinedTable(), which reads it. The table is moved from
// last, after its tournament and round ids have been copied.
QVRummyGame::QVRummyGame(model::JoinedTableVO table) {
    msgModel = &_gameMessageModel;
    _gameMessageModel.isMultiWinnerTourney = !table.tournament_id.empty();
    _gameMessageModel.tourneyId = table.tournament_id;
    _gameMessageModel.roundId = table.round_id;
    setJoinedTable(std::move(table));
}

QVRummyGame::~QVRummyGame() = default;

// The text "null" counts as no name, for the table as for its server: table "812" on server "null"
// names no table.
bool QVRummyGame::namesTable(const model::JoinedTableVO& table) {
    return !table.tableId.empty() && table.tableId != "null" && table.tableId != WAITING &&
           table.serverId != "null";
}

// A tournament entry that names no table gets the id WAITING, which isWaitingForTable() tests.
// Other tables keep their id as it came.
void QVRummyGame::setJoinedTable(model::JoinedTableVO table) {
    if (_gameMessageModel.isMultiWinnerTourney && !namesTable(table))
        table.tableId = WAITING;
    _joinedTable = std::move(table);
    // tableId() reads _joinedTable, so the model's copy can be renewed only after the move above.
    _gameMessageModel.tableID = tableId();
}

// The store is built on the communicator, and the listeners need the store. All of them are in
// place before createTable(), so that no early answer is missed. A waiting tournament table gets
// the same objects but does not connect until moveTo() brings a real table.
void QVRummyGame::createGame() {
    _gameCommunicator = platform::makeOwned<services::QVGameCommunicationService>(tableKey());
    _gameMessageHandler =
        platform::makeOwned<QVGameMessageHandler>(*_gameCommunicator, _gameMessageModel.rummyRoundVO);
    listenToStore();
    listenForSeatRequests();
    listenForPlayRequests();
    if (!isWaitingForTable())
        _gameCommunicator->createTable();
}

// The source of the messages goes before the store that listens to it.
void QVRummyGame::destroyGame() {
    _gameCommunicator.reset();
    _gameMessageHandler.reset();
}

// Needs the communicator of createGame(). The new table is stored first, because the choice below
// depends on its id.
void QVRummyGame::moveTo(model::JoinedTableVO table) {
    setJoinedTable(std::move(table));
    if (isWaitingForTable())
        _gameCommunicator->destroy();
    else
        _gameCommunicator->updateNewTourneyTable();
}

void QVRummyGame::onCloseGameTable(bool isUserConfirmed) {
    // There is no connection before createGame() or after destroyGame(), and then nothing to
    // leave.
    if (!_gameCommunicator)
        return;
    // Cleared before the request goes out, so that the flag is already down when the answer
    // arrives.
    _gameMessageHandler->cancelNextRound();
    _gameCommunicator->closeGameTable(isUserConfirmed);
}

void QVRummyGame::listenToStore() {
    QVGameMessageHandler& store = *_gameMessageHandler;
    listen(store, AppGameEvent::HANDLE_GAME_SOCKET_MESSAGE,
           [this](const std::string& messageClass) { onGameSocketMessage(messageClass); });
    listen(store, AppGameEvent::HANDLE_GAMESOCKET_ERROR, [this] { onGameSocketError(); });
    listen(store, AppGameEvent::HANDLE_GAMESOCKET_RECONNECT, [this] { onGameSocketReconnecting(); });
    // The store asks for a seat by number alone; the amount of the request keeps its default.
    listen(store, AppGameEvent::SIT_MESSAGE, [this](int seat) { onSendSitRequest({.playerSeatId = seat}); });
    listen(store, AppGameEvent::HANDLE_PLAYER_LEFT,
           [this](const std::vector<std::string>& aliases) { handlePlayerLeft(aliases); });
}

void QVRummyGame::listenForSeatRequests() {
    listen(*this, GameUIEvent::SEND_SIT_REQUEST,
           [this](const model::SitRequest& request) { onSendSitRequest(request); });
    listen(*this, GameUIEvent::SEND_REFILL_REQUEST,
           [this](const core::Json& amount) { onSendRefillRequest(amount); });
    listen(*this, GameUIEvent::SPLIT_ACCEPTED, [this] { awaited().sendSplitAccetance(); });
    listen(*this, GameUIEvent::REJOIN_ACCEPTED,
           [this](const std::vector<std::string>& types) { awaited().sendRejoinAccetance(types); });
    listen(*this, GameUIEvent::DROP_AND_GO_REFUND_REQUEST,
           [this] { awaited().sendDropAndGoRefundRequest(); });
}

void QVRummyGame::listenForPlayRequests() {
    // A cut without an index goes out as position 0 with the flag set: no index gives (0, true),
    // index 12 gives (12, false).
    listen(*this, GameUIEvent::DECK_CUT_CLICKED, [this](const std::optional<int>& index) {
        awaited().sendDeckCutRequest(index.value_or(0), !index);
    });
    listen(*this, GameUIEvent::SEND_PICK_OPEN_DECK, [this] { onUserPicked(Pile::Open); });
    listen(*this, GameUIEvent::SEND_PICK_CLOSE_DECK, [this] { onUserPicked(Pile::Closed); });
    listen(*this, GameUIEvent::USER_DISCARD_CARD,
           [this](const CardId& card) { awaited().sendDiscardRequest(card); });
    listen(*this, GameUIEvent::DROP_CARDS, [this] { awaited().sendDropRequest(); });
    listen(*this, GameUIEvent::SHOW_CARDS, [this](const CardId& card) { awaited().sendShowRequest(card); });
    listen(*this, GameUIEvent::REQUEST_MELD_CARDS,
           [this](const CardGroups& groups) { awaited().sendMeldRequest(groups); });
    // Grouping the hand and asking for it do not use awaited(), so the player can go on without an
    // overlay.
    listen(*this, GameUIEvent::REQUEST_MELD_GROUPS_CARDS,
           [this](const CardGroups& groups) { _gameCommunicator->sendMeldGroupsRequest(groups); });
    listen(*this, GameUIEvent::SEND_HAND_REQUEST, [this] { _gameCommunicator->sendHandRequest(); });
}

void QVRummyGame::onSendSitRequest(const model::SitRequest& request) {
    awaited().sendSitRequest(request.playerSeatId, _gameMessageModel.game().tableConfigVO.buyInTypes,
                             request.requestAmt);
}

void QVRummyGame::onSendRefillRequest(const core::Json& amount) {
    const auto& types = _gameMessageModel.game().tableConfigVO.buyInTypes;
    // A refill names just the first buy-in type, or an empty text while no configuration has
    // supplied any; a sit request passes the whole list.
    awaited().sendRefillRequest(types.empty() ? "" : types.front(), amount);
}

void QVRummyGame::onUserPicked(Pile pile) {
    logTable("On player card picked ");
    // A pick from the closed pile raises no overlay.
    if (pile == Pile::Open)
        showMessageWaitingScreen();
    _gameCommunicator->sendPickRequest(pile);
}

void QVRummyGame::showMessageWaitingScreen() {
    dispatch(model::AppUIEvent::SHOW_MESSAGE_WAITING_SCREEN);
}

services::QVGameCommunicationService& QVRummyGame::awaited() {
    showMessageWaitingScreen();
    return *_gameCommunicator;
}

} // namespace rummy::table
