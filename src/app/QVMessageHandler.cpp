/*
 * Turns the JSON that the communication service delivers into model state, and then raises events
 * for the app controller. Replies are sorted by `messageName` in `onReply`, lobby messages by
 * `class` in `onLobbyMessage`, each through its own table of stores. Storing comes before the
 * general event, because many listeners get no data with it and read the models instead. Some
 * stores, such as those for the wallet and the session, also raise an event of their own, which
 * goes out before the general one. A name without a store is still announced, except
 * `full_summary`.
 */
#include "app/QVMessageHandler.h"

#include "core/GameProps.h"
#include "core/Log.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "model/events/AppGameEvent.h"
#include "model/events/AppHandlerEvent.h"
#include "model/events/AppServerEvent.h"
#include "services/FailureTexts.h"

#include <algorithm>

namespace rummy::app {
namespace {

using namespace core;
using namespace model;

using Store = void (*)(QVMessageHandler&, const Json&);

RummyMessageVO& session() {
    return QVMessageModel::getInstance().rummyMessageVO;
}

// What counts as a success depends on the mode. With `CONNECT_LIVE` a reply needs a session id and
// no `error`, so {"session_id": "a1"} succeeds and the same reply with an error is refused.
// Without it only a `success_flag` of 1 counts. The error code is kept just for replies that carry
// an error.
LoginVO readLogin(const Json& reply) {
    const bool isRefused = hasValue(reply, "error");
    return {.sessionId = textAt(reply, "session_id"),
            .alias = textAt(reply, "username"),
            .success = GameProps::CONNECT_LIVE ? !isRefused && hasValue(reply, "session_id")
                                               : numberAt(reply, "success_flag") == 1,
            .accountId = numberAt(reply, "account_id"),
            .errorCode = isRefused ? textAt(reply, "error_code") : "",
            .askGeolocation = flagAt(reply, "ask_geolocation"),
            .bonusArr = member(reply, "bonus")};
}

// With the prefix "Bonus_", the entries Bonus_A 10, Bonus_B 2.5 and HeldCash_INR_A 7 give 12.5. No
// match gives 0.
double sumOfBalances(const Json& wallet, std::string_view keyPrefix) {
    double sum = 0;
    for (const auto& [key, balance] : members(wallet)) {
        // A balance that is not a number is passed over, since a single NaN would make the whole
        // sum NaN.
        if (const double amount = toNumber(balance); key.starts_with(keyPrefix) && !std::isnan(amount))
            sum += amount;
    }
    return sum;
}

// Two known texts are matched whole and reworded. Another text is shown as the server sent it, so
// a change of wording there brings the server's own text back.
std::string registrationErrorText(const Json& reply) {
    std::string text = textAt(reply, "error_msg");
    if (text == "Email address exists")
        return "The e-mail address is already taken";
    if (text == "Username exists")
        return "The username is already taken";
    // A form that never reached the server comes back as an error without a text.
    if (text.empty() && flagAt(reply, "error"))
        return services::CONNECTION_PROBLEM;
    return text;
}

void storeRegistration(const Json& reply) {
    session().responseErrorVO = {.errorCode = textAt(reply, "error_code"),
                                 .error = flagAt(reply, "error"),
                                 .errorMessage = registrationErrorText(reply)};
}

void storePasswordRecovery(const Json& reply) {
    // A refusal without a text of its own carries the server's whole error record, which is nothing to show.
    const Json& message = member(reply, "errorMessage");
    session().responseErrorVO = {.errorCode = "Error",
                                 .error = !flagAt(reply, "isValid"),
                                 .errorMessage = message.is_object() ? services::REFUSED_WITHOUT_REASON
                                                                     : toText(message)};
}

// The request has already put the password into `guestObj`, so only the alias is added here. A
// refused reply leaves the record as it is.
void storeGuest(const Json& reply) {
    if (flagAt(reply, "isValid"))
        QVAppModel::getInstance().guestObj.alias = textAt(reply, "username");
}

// The sign is dropped, so -120 is stored as 120.
void storePlayersCount(const Json& reply) {
    QVAppModel::getInstance().playersCount = toInt32(std::abs(numberAt(reply, "player_count")));
}

void storeTourneyAnswer(const Json& reply, bool isRegistered) {
    TourneyRows::storeRegistration({textAt(reply, "tournamentId"), textAt(reply, "roundId")}, isRegistered);
}

JoinedTableVO readTable(const Json& data, std::string type) {
    return {.serverId = textAt(data, "server_id"),
            .tableId = textAt(data, "table_id"),
            .tableKey = textAt(data, "key"),
            .type = std::move(type)};
}

// Written for each join or watch, so that the refund of an earlier table does not stay behind. The
// table goes into the model because the event that opens the game screen carries no data.
void storeJoinedTable(const Json& data, std::string type) {
    auto& model = QVAppModel::getInstance();
    model.dropAndGoRefund = member(data, "dropAndGoRefund");
    model.setCurrentTable(readTable(data, std::move(type)));
}

void storeDropAndGoOffer(const Json& data) {
    auto& model = QVAppModel::getInstance();
    const Json& details = member(data, "details");
    // The offer keeps a complete table record, with which `joinNewTableAfterDrop` can later enter
    // the table without asking the server again.
    DropAndGoOffer offer{.source_table_id = textAt(details, "source_table_id"),
                         .type = textAt(details, "type"),
                         .bet_amount = model.getTableMinBetAmountByKey(textAt(data, "key")),
                         .table = readTable(data, "join")};
    // An older offer is one that the player declined. Kept, it would be shown again or joined with this one.
    std::erase_if(model.toBeJoinTableData, [&](const DropAndGoOffer& older) {
        // Leaves at most one offer for each table being left, which is what lets
        // `joinNewTableAfterDrop` find it by that id alone.
        return older.source_table_id == offer.source_table_id;
    });
    model.toBeJoinTableData.push_back(std::move(offer));
}

void storeActiveTables(const Json& data) {
    auto& model = QVAppModel::getInstance();
    // The message carries the whole list, so the earlier one is replaced and not added to.
    model.activeTablesData.clear();
    for (const Json& table : elements(member(data, "active_tables"))) {
        // A table whose key has no game type in the model is left out.
        if (model.getGameType(textAt(table, "key")))
            model.activeTablesData.push_back(std::make_shared<Json>(table));
    }
}

} // namespace

// The first three events carry content that is stored before anything is announced. The others are
// passed on under the names that the controller listens for, with nothing stored.
QVMessageHandler::QVMessageHandler(platform::EventDispatcher& communicator) {
    listen(communicator, AppHandlerEvent::HANDLE_SERVER_MESSAGES,
           [this](const Json& reply) { onReply(reply); });
    listen(communicator, AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE,
           [this](const Json& message) { onLobbyMessage(message); });
    listen(communicator, AppHandlerEvent::HANDLE_LOBBY_SOCKET_ERROR,
           [this](const std::string& text) { onLobbyError(text); });
    listen(communicator, AppHandlerEvent::HANDLE_SERVER_DISCONNECT,
           [this] { dispatch(AppGameEvent::HANDLE_SOCKET_DISCONNECT); });
    listen(communicator, AppHandlerEvent::HANDLE_SERVER_RECONNECT,
           [this] { dispatch(AppGameEvent::HANDLE_SOCKET_RECONNECT); });
    listen(communicator, AppServerEvent::HANDLE_LOGIN_ERROR,
           [this] { dispatch(AppHandlerEvent::HANDLE_LOGIN_ERROR); });
}

void QVMessageHandler::storeStaticLobbyData() {
    _lobby.storeSeed(QVAppModel::getInstance().tablesObj);
}

// The name is put into lower case before the lookup, so "Login" and "login" reach the same store,
// and a key added to the table has to be in lower case. The reply itself is passed on with its
// name unchanged.
void QVMessageHandler::onReply(const Json& reply) {
    static const std::map<std::string_view, Store> STORES{
        {"login", [](auto& self, auto& data) { self.storeLogin(data); }},
        {"wallet", [](auto& self, auto& data) { self.storeWallet(data); }},
        {"profile", [](auto& self, auto& data) { self.storeProfile(data); }},
        {"session", [](auto& self, auto& data) { self.storeSession(data); }},
        {"favorites", [](auto& self, auto& data) { self.storeFavoriteChange(data); }},
        {"reportaproblem",
         [](auto& self, auto& data) { self.dispatch(AppGameEvent::HANDLE_REPORT_PROBLEM, data); }},
        {"players", [](auto&, auto& data) { storePlayersCount(data); }},
        {"registration", [](auto&, auto& data) { storeRegistration(data); }},
        {"forgotpassword", [](auto&, auto& data) { storePasswordRecovery(data); }},
        {"guestregister", [](auto&, auto& data) { storeGuest(data); }},
        {"tourneyregistersuccess", [](auto&, auto& data) { storeTourneyAnswer(data, true); }},
        {"tourneyunregistersuccess", [](auto&, auto& data) { storeTourneyAnswer(data, false); }},
    };

    if (!hasValue(reply, "messageName")) {
        Log::LogMessage("A reply without a messageName was dropped");
        return;
    }
    if (const auto store = STORES.find(toLower(textAt(reply, "messageName"))); store != STORES.end())
        store->second(*this, reply);
    // Sent for names without a store too. For a wallet reply the listeners hear
    // HANDLE_WALLET_MESSAGE first and this event second.
    dispatch(AppGameEvent::HANDLE_SERVER_MESSAGES, reply);
}

void QVMessageHandler::storeLogin(const Json& reply) {
    auto& model = QVAppModel::getInstance();
    // A reference into the model, so the alias filled in below reaches the stored record as well.
    LoginVO& login = session().loginVO = readLogin(reply);
    // The player is known at the tables by their alias: when the reply names none, the typed one stands.
    if (login.success && login.alias.empty())
        login.alias = QVAppModel::alias();
    QVAppModel::setAlias(login.alias);
    model.sessionId = login.sessionId;
    model.isValidSession = login.success;
    // A refusal has by now replaced the login record, the alias and the session id, but the
    // account id and the wallet stay those of the last successful login.
    if (!login.success)
        return;

    const int accountId = toInt32(login.accountId);
    // Stores the new id and compares it with the old one in one step. A login to the same account
    // keeps its wallet and tournament registrations.
    if (std::exchange(model.accountId, accountId) != accountId)
        forgetPreviousAccount();
    // Raised once the account is in the model and the old one's data is gone. The controller
    // answers by storing the remembered session.
    dispatch(AppGameEvent::STORE_SESSION_VALUE);
}

void QVMessageHandler::forgetPreviousAccount() {
    TourneyRows::forgetRegistrations();
    // The wallet is emptied before the event goes out, so listeners find none and cannot show the
    // previous player's balances. With no wallet stored there is nothing to announce.
    if (std::exchange(session().walletVO, std::nullopt))
        dispatch(AppGameEvent::HANDLE_WALLET_MESSAGE);
}

void QVMessageHandler::storeWallet(const Json& reply) {
    // A copy keeps all other fields of the reply. The sums below read from `reply`, so a total
    // written here never enters another sum.
    Json info = reply;
    // Bonus 5 with Bonus_A 10 and Bonus_B 2.5 gives 17.5. The underscore in the prefix keeps
    // "Bonus" itself from being counted twice.
    info["Bonus"] = roundAmount(numberAt(reply, "Bonus", 0) + sumOfBalances(reply, "Bonus_"));
    // Built from the parts alone: a total that the server sent under this key is overwritten.
    info["HeldCash_INR"] = roundAmount(sumOfBalances(reply, "HeldCash_INR_"));
    session().walletVO = WalletVO{.info = std::move(info)};
    dispatch(AppGameEvent::HANDLE_WALLET_MESSAGE);
}

void QVMessageHandler::storeProfile(const Json& reply) {
    session().loginVO.profile = Profile{.status = flagAt(reply, "status")};
    Log::LogMessage("From storeProfileData status is " + textAt(reply, "status"));
    dispatch(AppGameEvent::HANDLE_PROFILE_MESSAGE);
}

void QVMessageHandler::storeSession(const Json& reply) {
    QVAppModel::getInstance().isValidSession = flagAt(reply, "isValid");
    dispatch(AppGameEvent::HANDLE_SESSION_RESPONSE);
}

void QVMessageHandler::storeFavoriteChange(const Json& reply) {
    // The local list changes only when the server confirms, but the event below goes out after a
    // refusal too.
    if (textAt(reply, "result") == "success")
        LobbyRows::setFavorite(textAt(reply, "hashKey"), flagAt(reply, "isFav"));
    dispatch(AppGameEvent::HANDLE_FAVORITES_REPONSE, reply);
}

void QVMessageHandler::onLobbyMessage(const Json& message) {
    static const std::map<std::string_view, Store> STORES{
        {"partial_summary", [](auto& self, auto& data) { self._lobby.storePartialSummary(data); }},
        {"delta_summary", [](auto&, auto& data) { LobbyRows::storeDeltaSummary(data); }},
        {"short_summary", [](auto&, auto& data) { LobbyRows::storeShortSummary(data); }},
        {"favorites", [](auto& self, auto& data) { self._lobby.storeFavorites(data); }},
        {"join", [](auto&, auto& data) { storeJoinedTable(data, "join"); }},
        {"watch", [](auto&, auto& data) { storeJoinedTable(data, "watch"); }},
        {"search_and_join", [](auto&, auto& data) { storeDropAndGoOffer(data); }},
        {"active_tables", [](auto&, auto& data) { storeActiveTables(data); }},
        {"tournaments_full", [](auto& self, auto& data) { self._tourneys.storeTourneyFullData(data); }},
        {"tournaments_delta", [](auto& self, auto& data) { self._tourneys.storeTourneyDeltaData(data); }},
        {"tournament_allocation", [](auto&, auto& data) { TourneyRows::storeTourneyGameOpenData(data); }},
        {"tournament_state", [](auto&, auto& data) { TourneyRows::storeTourneyStateData(data); }},
        {"tournament_level_id", [](auto&, auto& data) { TourneyRows::storeTourneyLevelChange(data); }},
        {"tournament_player_state", [](auto&, auto& data) { TourneyRows::storeTourneyPlayerState(data); }},
        {"tournament_ranks", [](auto&, auto& data) { TourneyRows::storeTourneyRankData(data); }},
    };

    const std::string name = textAt(message, "class");
    const Json& data = member(message, "data");
    // The underscore matters: "tournament_state" is about one round, while "tournaments_full" and
    // "tournaments_delta" bring lists and do not match.
    const bool isAboutOneRound = name.starts_with("tournament_");
    // Neither stored nor announced.
    if (name == "full_summary")
        return;
    // The stores and the notice of a round both need an object: the notice is a copy of the data
    // with the name added.
    if (isAboutOneRound && !data.is_object()) {
        Log::LogMessage("The lobby message " + name + " came without data");
        return;
    }
    if (const auto store = STORES.find(name); store != STORES.end())
        store->second(*this, data);

    // A round's listeners get its data along with the name. For the rest the notice holds the name
    // alone, as in {"msgName": "join"}, and the content is read from the models.
    Json notice = isAboutOneRound ? data : Json::object();
    notice["msgName"] = name;
    dispatch(AppGameEvent::HANDLE_LOBBY_SOCKET_MESSAGE, notice);
}

void QVMessageHandler::joinNewTableAfterDrop(const DropAndGoApproval& approval) {
    auto& model = QVAppModel::getInstance();
    const auto offer =
        std::ranges::find(model.toBeJoinTableData, approval.tableId, &DropAndGoOffer::source_table_id);
    // Without an offer for that table nothing changes and no event is raised.
    if (offer == model.toBeJoinTableData.end())
        return;
    model.dropAndGoRefund = approval.refundAmount;
    // The table has to be taken over before the erase, which invalidates `offer`.
    model.setCurrentTable(offer->table);
    model.toBeJoinTableData.erase(offer);
    // The same notice that a "join" message from the server leads to, so the controller opens the
    // game screen in the same way.
    dispatch(AppGameEvent::HANDLE_LOBBY_SOCKET_MESSAGE, Json{{"msgName", "join"}});
}

void QVMessageHandler::onLobbyError(const std::string& text) {
    // Stored before the event, so that a listener can already read the parsed error from the
    // model.
    session().socketErrorVO = SocketErrorVO::fromText(text);
    dispatch(AppHandlerEvent::HANDLE_LOBBY_SOCKET_ERROR, text);
}

} // namespace rummy::app
