/*
 * Connects the two sides of the app controller. Requests that the views raise become calls to the
 * communication service, and what the message handler announces becomes control events on the
 * controller itself. The handler has stored the content by the time its events arrive here, so
 * many of them are passed on without data and their listeners read the models. Which event follows
 * from which message is looked up in the tables below, and the few messages that need more than an
 * announcement are handled by name.
 */
#include "app/QVMobileApp.h"

#include "app/QVMessageHandler.h"
#include "app/RememberedSession.h"
#include "core/GameProps.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppGameEvent.h"
#include "model/events/AppHandlerEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameControlEvent.h"
#include "model/events/GameUIEvent.h"
#include "services/QVCommunicationService.h"
#include "ui/alerts/WaitingOverlays.h"

#include <algorithm>

namespace rummy::app {

using namespace core;
using namespace model;

namespace {

// The payload type keeps events that carry data apart from those that carry none, so a table
// cannot mix them and the compiler checks each dispatch.
template <class Payload>
using Relays = std::map<std::string_view, Event<Payload>>;

/// Replies, by their name, that need nothing but to be announced.
const Relays<void> REPLY_NOTICES{
    {"registration", AppControlEvent::HANDLE_REGISTRATION_RESPONSE},
    {"forgotpassword", AppControlEvent::HANDLE_FORGOTPWD_RESPONSE},
    {"Players", AppControlEvent::HANDLE_SERVER_MESSAGES},
};

/// Lobby messages, by their class, whose content is in the model.
const Relays<void> LOBBY_NOTICES{
    {"partial_summary", AppControlEvent::HANDLE_FULL_LOBBYDATA},
    {"delta_summary", AppControlEvent::HANDLE_DELTA_LOBBYDATA},
    {"short_summary", AppControlEvent::HANDLE_DELTA_LOBBYDATA},
    {"join", GameControlEvent::CREATE_NEW_GAME_SCREEN},
    {"watch", GameControlEvent::CREATE_NEW_GAME_SCREEN},
    {"search_and_join", AppControlEvent::HANDLE_DROP_AND_GO_RESPONSE},
    {"active_tables", AppControlEvent::HANDLE_ACTIVE_TABLES},
    {"tournaments_full", AppControlEvent::HANDLE_TRNY_UPDATE},
    {"tournaments_delta", AppControlEvent::HANDLE_TRNY_DELTADATA},
};

/// Lobby messages whose data an open tournament table needs too.
const Relays<Json> ROUND_NOTICES{
    {"tournament_state", AppControlEvent::HANDLE_TOURNEY_STATE},
    {"tournament_level_id", AppControlEvent::HANDLE_LEVEL_CHANGE},
    {"tournament_player_state", AppControlEvent::HANDLE_TOURNEY_PLAYERSTATE},
    {"tournament_ranks", AppControlEvent::HANDLE_TOURNEY_RANKS},
};

} // namespace

// The callbacks look up `_communicator` and `_msgHandler` when they run and not when they are
// attached. Both only have to exist by the time a request is raised.
void QVMobileApp::listenForRequests(platform::EventDispatcher& router) {
    listenForAccountRequests(router);
    listenForTableRequests(router);

    listen(router, AppUIEvent::HIDE_WAITING_SCREEN, [this] { hideWaitingScreen(); });
    listen(router, AppUIEvent::SHOW_GAME_WAITING_REFRESH_SCREEN, [this] {
        Log::LogMessage("Waiting Screen Showing For Game Refresh ", Log::MESSAGE_ERR,
                        QVAppModel::getInstance().currentTableId);
        showTableWaitingScreen();
    });
    // These two are raised on the controller itself, not on the router.
    listen(*this, AppUIEvent::SHOW_MESSAGE_WAITING_SCREEN, [this] { onMoveAwaited(); });
    listen(*this, AppUIEvent::HIDE_MESSAGE_WAITING_SCREEN, [this] { onMoveAnswered(); });
}

void QVMobileApp::listenForAccountRequests(platform::EventDispatcher& router) {
    listen(router, AppUIEvent::LOGIN_CLICKED, [this](const Credentials& login) {
        // Kept because the password is needed again after the reply: `RememberedSession::store`
        // gets these credentials once the server has taken the login.
        _typedLogin = login;
        _communicator->requestLogin(login.username, login.password);
    });
    listen(router, AppUIEvent::GUEST_REGISTER_REQUEST, [this](const std::string& password) {
        // Starts a new guest record with nothing but the password, which drops the alias of an
        // earlier guest. The handler adds the new alias when the server accepts.
        QVAppModel::getInstance().guestObj = {.password = password};
        _communicator->sendGuestRegisterRequest(std::nullopt, password);
    });
    listen(router, AppUIEvent::REGISTRATION_SUBMIT,
           [this](const RegistrationDetails& details) { _communicator->sendRegisterRequest(details); });
    listen(router, AppUIEvent::FORGOTPASSWORD_SUBMIT,
           [this](const std::string& login) { _communicator->sendForgotPwdRequest(login); });
    listen(router, AppUIEvent::REQUEST_LOG_OUT, [this] { _communicator->requestLogout(); });
    listen(router, AppUIEvent::SUBMIT_REPORT_PROBLEM,
           [this](const ProblemReport& report) { _communicator->submitReprotProblem(report); });
    listen(router, AppUIEvent::REFILL_PROMO_CHIPS, [this] { _communicator->refillPromoChips(); });
    listen(router, AppUIEvent::REQUEST_WALLET, [this] { initiateWalletUpdate(); });
    // What was at stake at a table has come back to the wallet, or gone from it.
    listen(router, model::GameUIEvent::CLOSE_GAME_TABLE_CONFIRMED, [this] { initiateWalletUpdate(); });
    listen(*this, AppUIEvent::REQUEST_PROFILE, [this] { _communicator->getPlayerProfile(); });
}

void QVMobileApp::listenForTableRequests(platform::EventDispatcher& router) {
    listen(router, AppUIEvent::SEND_JOIN_REQUEST, [this](const Json& tableConfig) {
        Log::LogMessage("Sending Join request for table == ");
        // Shown before the request goes out, so that whatever ends the wait finds the overlay
        // already up.
        showTableWaitingScreen();
        _communicator->sendJoinRequest(tableConfig);
    });
    listen(router, AppUIEvent::SEND_WATCH_REQUEST, [this](const Json& tableConfig) {
        showTableWaitingScreen();
        _communicator->sendWatchRequest(tableConfig);
    });
    // Unlike a join or a watch, the search puts up no waiting screen.
    listen(router, AppUIEvent::SEND_SEARCH_AND_JOIN_REQUEST,
           [this](const DropAndGoRequest& request) { _communicator->sendSearchAndJoinRequest(request); });
    // Goes to the message handler and not to the server, since the offer with its table is already
    // in the model.
    listen(router, AppUIEvent::JOIN_NEW_TABLE_AFTER_DROP,
           [this](const DropAndGoApproval& approval) { _msgHandler->joinNewTableAfterDrop(approval); });
    listen(router, AppUIEvent::GET_PLAYERTABLES_REQUEST, [this] { _communicator->getPlayerTables(); });
    listen(router, AppUIEvent::OPEN_PLAYER_TABLE,
           [this](const RunningTable& table) { openPlayerTable(table); });
    listen(router, AppUIEvent::SEND_ADD_FAVORITES,
           [this](const std::string& key) { onFavoritesAddClicked(key); });
    // Sends a removal whatever the list says, while the add request above goes by the current
    // state.
    listen(router, AppUIEvent::FAV_DELETE_CLICKED,
           [this](const std::string& key) { _communicator->addRemoveFavorites(key, false); });
    listen(router, AppUIEvent::TOURNAMENT_REGISTER_CLICKED, [this](const TourneyRegistration& request) {
        _communicator->sendTourneyRegisterRequest(request);
    });
    listen(router, AppUIEvent::TOURNEY_PLAYER_STATE,
           [this](const TourneyRound& round) { _communicator->getPlayerState(round); });
}

void QVMobileApp::onFavoritesAddClicked(const std::string& key) {
    const QVAppModel& model = QVAppModel::getInstance();
    // The request is a toggle, which means nothing until the server's list has come.
    if (key.empty() || !model.favoriteTables)
        return;
    // A table that is already a favourite is sent with false, which removes it, and another one
    // with true. The list itself changes only when the server's reply is stored.
    _communicator->addRemoveFavorites(key, !model.isFavoriteTable(key));
}

void QVMobileApp::openPlayerTable(const RunningTable& table) {
    auto& model = QVAppModel::getInstance();
    // The model is filled before the events, which carry no data. No `type` is given, so it keeps
    // its default, unlike the "join" or "watch" of a table that the server has just answered for.
    model.setCurrentTable({.serverId = table.server, .tableId = table.tableID, .tableKey = table.hkey});
    model.isUnfinishedRequest = true;
    dispatch(GameControlEvent::HANDLE_UNFINISHED);
    dispatch(GameControlEvent::HIDE_PLAYERSTABLE_WIN);
}

// Needs `_msgHandler`, and is called before the configuration is loaded so that no event of the
// handler goes unheard. It belongs to one handler: a second call would attach every callback
// twice.
void QVMobileApp::listenToHandler() {
    QVMessageHandler& handler = *_msgHandler;
    listen(handler, AppGameEvent::HANDLE_SERVER_MESSAGES,
           [this](const Json& reply) { onServerMessages(reply); });
    listen(handler, AppGameEvent::STORE_SESSION_VALUE, [this] { RememberedSession::store(_typedLogin); });
    listen(handler, AppGameEvent::HANDLE_SESSION_RESPONSE, [this] { onSessionResponse(); });
    listen(handler, AppHandlerEvent::HANDLE_LOGIN_ERROR, [this] { onLoginFailure(); });
    // Also raised when a login to another account has emptied the wallet, so listeners must expect
    // to find none in the model.
    listen(handler, AppGameEvent::HANDLE_WALLET_MESSAGE,
           [this] { dispatch(AppControlEvent::HANDLE_WALLET); });
    listen(handler, AppGameEvent::HANDLE_PROFILE_MESSAGE,
           [this] { dispatch(AppControlEvent::HANDLE_USER_PROFILE); });
    // The reply that comes with this event is not passed on. It is raised for a refused change as
    // well, after which the list in the model is as before.
    listen(handler, AppGameEvent::HANDLE_FAVORITES_REPONSE,
           [this] { dispatch(AppControlEvent::HANDLE_FAV_ADDREMOVE_RESPONSE); });
    listen(handler, AppGameEvent::HANDLE_REPORT_PROBLEM,
           [this](const Json& reply) { dispatch(AppControlEvent::HANDLE_REPORT_PROBLEM, reply); });

    listen(handler, AppGameEvent::HANDLE_LOBBY_SOCKET_MESSAGE,
           [this](const Json& notice) { onLobbySocketMessage(notice); });
    // Both waits are ended before the error is announced, so that neither overlay is left waiting
    // for an answer over the failed connection.
    listen(handler, AppHandlerEvent::HANDLE_LOBBY_SOCKET_ERROR, [this] {
        hideMessageWaitingScreen();
        hideWaitingScreen();
        dispatch(GameControlEvent::HANDLE_LOBBY_SOCKET_ERROR);
    });
    listen(handler, AppGameEvent::HANDLE_SOCKET_DISCONNECT, [this] { onLobbyLost(); });
    // The communication service has told the new connection whose it is.
    listen(handler, AppGameEvent::HANDLE_SOCKET_RECONNECT, [this] { hideMessageWaitingScreen(); });
}

// Names are compared with their case here, unlike in the handler's lookup, so an entry has to be
// spelled as the server sends it. A name that matches nothing raises no event.
void QVMobileApp::onServerMessages(const Json& reply) {
    const std::string name = textAt(reply, "messageName");
    if (const auto notice = REPLY_NOTICES.find(name); notice != REPLY_NOTICES.end()) {
        dispatch(notice->second);
    } else if (name == "Login") {
        // The login tells the lobby connection whose it is: the one that exists at once, a new one once it
        // connects.
        handleLoginDone();
    } else if (name == "logout") {
        handleLogOut();
    } else if (name == "guestregister") {
        onGuestRegistered();
    } else if (name == "refillChips") {
        // The reply is not used for the new balance. The wallet is requested again, and its own
        // reply updates the views.
        initiateWalletUpdate();
    } else if (name.starts_with("Tourney")) {
        onTourneyAnswer(reply);
    }
}

// Takes the reply by value because a field is added to it.
void QVMobileApp::onTourneyAnswer(Json reply) {
    const std::string name = textAt(reply, "messageName");
    // "TourneyRegisterSuccess" gives true and the register event. "TourneyUnregisterSuccess" gives
    // true as well, but does not start with "TourneyRegister" and so raises the unregister event.
    // A name with another ending gives false.
    reply["isSuccess"] = name.ends_with("Success");
    dispatch(name.starts_with("TourneyRegister") ? AppControlEvent::HANDLE_TOURNAMENT_REGISTER_RESPONSE
                                                 : AppControlEvent::HANDLE_TOURNAMENT_UNREGISTER_RESPONSE,
             reply);
    // Comes after the answer and also follows a refusal. The handler has by then stored a
    // successful change, so the tournament rows can be read anew.
    dispatch(AppControlEvent::HANDLE_TRNY_UPDATE);
}

// Also reached without a message from the server, when `joinNewTableAfterDrop` raises its own
// "join" notice.
void QVMobileApp::onLobbySocketMessage(const Json& notice) {
    const std::string name = textAt(notice, "msgName");
    // A name is looked for among the plain notices first, then among those that take the round's
    // data along. An allocation stands apart because its listener gets a `TourneyRound` made from
    // the notice and not the JSON. Other names raise nothing.
    if (const auto plain = LOBBY_NOTICES.find(name); plain != LOBBY_NOTICES.end())
        dispatch(plain->second);
    else if (const auto withData = ROUND_NOTICES.find(name); withData != ROUND_NOTICES.end())
        dispatch(withData->second, notice);
    else if (name == "tournament_allocation")
        dispatch(AppControlEvent::CREATE_NEW_TOURNEYGAME_SCREEN, TourneyRound::of(notice));

    // From now on the player can leave a wait by the bar at the top.
    if (name == "partial_summary")
        _messageWaitingScreen->setY(GameProps::TOPBAR_HEIGHT);
}

} // namespace rummy::app
