/*
 * Sends the account, wallet and support calls and turns their outcomes into reply records. The
 * constructor of an RPC requestor names its service, and its method gives `call` positional
 * parameters and up to three handlers: for the result, for a fault and for a transport failure. An
 * ending without a handler raises nothing. Handlers capture by value what the reply must repeat,
 * since they run after the method has returned. The session check also holds its running call and
 * a waiting retry, while registration posts a form and passes on what its HTTP requestor raises.
 */
#include "services/requestors/AccountRequestors.h"

#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "model/events/AppServerEvent.h"
#include "services/Settings.h"

#include <fmt/format.h>

namespace rummy::services {

using core::Json;
using core::Log;

namespace {

constexpr platform::Seconds SESSION_RETRY_DELAY = 2s;

/// The server answers for an unknown session too, with the details of nobody.
bool isValidSession(const Json& details) {
    // Either sign is enough: an `account_id` of 0 beside a username still counts as a session.
    return core::numberAt(details, "account_id") != 0 || core::hasValue(details, "username");
}

Json refusal(const Json& message) {
    // The list of name and value pairs becomes an object. The message is a text, or the server's
    // whole error object when that has no text of its own.
    return {{"isValid", false}, {"errorMessage", message}};
}

} // namespace

FavoriteAPIRequestor::FavoriteAPIRequestor()
    : RPCRequestor({.element = "PALOM.FAVORITES", .retryWord = "Favotires", .failureWord = "Favorite"}) {}

void FavoriteAPIRequestor::updateFavorite(const std::string& hashKey, bool isFav) {
    // Calls may overlap, so a success says which change it confirms.
    const auto onResult = [this, hashKey, isFav](const Json&) {
        Log::LogMessage("Update Fav Result== ");
        reply("favorites", {{"result", "success"}, {"hashKey", hashKey}, {"isFav", isFav}});
    };
    // One handler serves faults and transport failures alike, as a transport text converts to
    // `Json`. The failure record carries no key, so it does not tell which change failed.
    const auto onFailure = [this](const Json&) { reply("favorites", {{"result", "fail"}}); };
    // The parameters go by position: the session id comes first here, without the API key id that
    // the other calls send.
    call("lobby.set_favorite", {loginSessionId(), "table_config_key", hashKey, isFav},
         {onResult, onFailure, onFailure});
}

LogoutAPIRequestor::LogoutAPIRequestor()
    : RPCRequestor({.element = "PALOM.AUTHENTICATION", .retryWord = "Logout", .failureWord = "Logout"}) {}

void LogoutAPIRequestor::logout() {
    const auto onResult = [this](const Json&) { reply("logout", {{"isLogout", true}}); };
    call("authentication.logout", {apiKeyId(), loginSessionId()}, {onResult});
}

SessionAPIRequestor::SessionAPIRequestor()
    : RPCRequestor({.element = "PALOM.AUTHENTICATION", .retryWord = "Session", .failureWord = "Session"}) {}

void SessionAPIRequestor::checkUserSession() {
    if (_call.isActive())
        return;
    // A result settles the matter whether it says valid or not, so the retrying ends before the
    // reply is raised. The cancel matters when a plain check is answered while a retry is still
    // waiting: without it, one more check would go out.
    const auto onResult = [this](const Json& details) {
        _isRetrying = false;
        _retry.cancel();
        reply("Session", {{"isValid", isValidSession(details)}});
    };
    // An error page or an error object comes from a server, or a proxy, that cannot say anything of the
    // session: it must not end the player's games.
    const auto onFailure = [this](const auto&) { this->onFailure(); };
    // The address is fixed at the first check, by the switch as it stands then. While none is
    // fixed, each further check tries again.
    if (!isInitialised())
        initialise();
    // Keeping the handle in the slot is what makes `isActive` above hold back a second check, and
    // what lets `stop` cancel this one.
    _call = call("authentication.get_session_details", {apiKeyId(), loginSessionId()},
                 {onResult, onFailure, onFailure});
}

void SessionAPIRequestor::checkUntilAnswered() {
    // Set before the check, because `checkUserSession` returns at once when a plain check is
    // already on its way. The failure of that earlier check then leads to a retry as well.
    _isRetrying = true;
    checkUserSession();
}

// Outside the retrying mode a failure passes without a reply. A retry that is already waiting
// keeps its time: if a plain check fails one second into the wait, the next try still comes after
// the two seconds first set.
void SessionAPIRequestor::onFailure() {
    if (_isRetrying && !_retry.isActive())
        _retry = after(SESSION_RETRY_DELAY, [this] { checkUserSession(); });
}

void SessionAPIRequestor::stop() {
    // Cleared along with both slots, so that a later plain check that fails does not start the
    // retrying again.
    _isRetrying = false;
    _retry.cancel();
    _call.cancel();
}

WalletAPIRequestor::WalletAPIRequestor()
    : RPCRequestor({.element = "PALOM.WALLET", .retryWord = "Wallet", .failureWord = "Wallet"}) {}

void WalletAPIRequestor::checkUserWallet() {
    const auto onResult = [this](const Json& result) {
        // A result whose `wallet_balance` is missing or is no object raises nothing. Otherwise the
        // balance object itself becomes the reply, with the reply's name added to its members.
        if (const Json& balance = core::member(result, "wallet_balance"); balance.is_object())
            reply("wallet", balance);
    };
    // Read at the moment of the call, so the account id is that of the login record as it stands
    // then.
    const double accountId = model::QVMessageModel::getInstance().rummyMessageVO.loginVO.accountId;
    call("wallet.get_balance", {apiKeyId(), loginSessionId(), accountId}, {onResult});
}

ProfileAPIRequestor::ProfileAPIRequestor()
    : RPCRequestor({.element = "PALOM.PROFILE", .retryWord = "Profile", .failureWord = "Profile"}) {}

void ProfileAPIRequestor::checkUserProfile() {
    const auto onResult = [this](const Json& result) {
        // A result without a `status` member raises nothing, just like a failure.
        if (const Json* status = core::findMember(result, "status"))
            reply("profile", {{"status", *status}});
    };
    call("profile.check_profile_completeness", {apiKeyId(), loginSessionId()}, {onResult});
}

ReportProbAPIRequestor::ReportProbAPIRequestor()
    : RPCRequestor({.element = "PALOM.SUPPORT", .retryWord = "ReportProb", .failureWord = "ReportProb"}) {}

void ReportProbAPIRequestor::submitReport(const std::string& message, const std::string& type,
                                          const Json& otherData) {
    // The type is captured so that the reply names the kind of report it answers, even when
    // reports overlap.
    const auto onResult = [this, type](const Json& result) {
        Log::LogMessage(fmt::format("----------[RP][{}] : ", core::toText(result)));
        reply("reportaproblem", {{"isValid", true}, {"type", type}});
    };
    const auto onFailure = [this, type](const Json& error) {
        reply("reportaproblem", {{"isValid", false}, {"type", type}, {"errorMessage", error}});
    };
    call("support.raise_ticket", {apiKeyId(), loginSessionId(), type, message, otherData},
         {onResult, onFailure, onFailure});
}

RefillPromoChipsAPIRequestor::RefillPromoChipsAPIRequestor()
    : RPCRequestor({.element = "PALOM.REFILLCHIPS", .retryWord = "Refill", .failureWord = "Refill"}) {}

void RefillPromoChipsAPIRequestor::refillPromoChips() {
    const auto onResult = [this](const Json&) {
        Log::LogMessage("Refill Success : == result");
        reply("refillChips", {{"isValid", true}});
    };
    const auto onFault = [this](const Json& message) {
        Log::LogMessage("Refill Fault : == " + core::toText(message));
        reply("refillChips", refusal(message));
    };
    // A transport failure comes as a plain text and a fault as `Json`, so each has its own handler
    // and log line. The reply has the same form for both.
    const auto onError = [this](const std::string& message) {
        Log::LogMessage("Refill Error : == " + message);
        reply("refillChips", refusal(message));
    };
    call("promotion.use", {apiKeyId(), loginSessionId(), "refill", "refill"}, {onResult, onFault, onError});
}

ForgotpwdRequestor::ForgotpwdRequestor()
    : RPCRequestor({.element = "FORGOTPWD",
                    .isAlwaysLive = true,
                    .retryWord = "Forgotpwd",
                    .failureWord = "Forgotpwd"}) {}

void ForgotpwdRequestor::submitEmailOrUsername(const std::string& text) {
    const auto onResult = [this](const Json&) {
        reply("forgotpassword", {{"isValid", true}, {"errorMessage", "Success"}});
    };
    const auto onFailure = [this](const Json& message) { reply("forgotpassword", refusal(message)); };
    // An "@" anywhere decides the method: "ann@home" goes by email, "ann" by username. The
    // parameters are the same for both, and no login session id is among them.
    const bool isEmail = text.find('@') != std::string::npos;
    call(isEmail ? "authentication.forgot_password_by_email" : "authentication.forgot_password_by_username",
         {apiKeyId(), text}, {onResult, onFailure, onFailure});
}

// Without a `retryWord`, a late initialisation is not named in the log.
GuestRegisterAPIRequestor::GuestRegisterAPIRequestor()
    : RPCRequestor({.element = "GUESTREGISTER", .isAlwaysLive = true, .failureWord = "GuestReg"}) {}

void GuestRegisterAPIRequestor::requestGuestRegister(const std::optional<std::string>& alias,
                                                     const std::string& password) {
    // The login buttons stay disabled until a reply comes, so every ending needs one.
    const auto onFailure = [this](const Json&) { reply("guestregister", {{"isValid", false}}); };
    // `onFailure` is captured as a copy, because the local one is gone when the answer comes. The
    // object test must precede the new member: a null would turn into a record that claims
    // success, and a text or a number would throw.
    const auto onResult = [this, onFailure](Json account) {
        if (!account.is_object())
            return onFailure(account);
        account["isValid"] = true;
        reply("guestregister", std::move(account));
    };
    // A missing alias is sent as null rather than left out, which keeps the password in third
    // place.
    call("registration.register", {apiKeyId(), alias ? Json(*alias) : Json(), password},
         {onResult, onFailure, onFailure});
}

// Both outcomes of the form are raised again as a "registration" reply. A failure has no record of
// its own, so it gets fixed texts under the names of the site's error and code, and listeners can
// read both cases alike.
RegistrationAPIRequestor::RegistrationAPIRequestor() {
    listen(_httpRequestor, model::AppServerEvent::HANDLE_HTTP_RESPONSE,
           [this](const Json& record) { reply(QVHTTPRequestor::REGISTRATION, record); });
    listen(_httpRequestor, model::AppServerEvent::HANDLE_HTTP_ERROR, [this] {
        reply(QVHTTPRequestor::REGISTRATION, {{"error", "error"}, {"error_code", "error"}});
    });
}

void RegistrationAPIRequestor::sendRegistrationRequest(const std::string& username,
                                                       const std::string& password,
                                                       const std::string& email) {
    // The place comes from the app model as it stands at the time of sending, not from the caller.
    const model::QVAppModel& app = model::QVAppModel::getInstance();
    const platform::Form form{{"username", username},
                              {"password", password},
                              {"email", email},
                              {"postalcode", app.geoPostalCode},
                              {"formattedaddress", app.geoAddress}};
    _httpRequestor.requestServerData(liveAddress("USERREGISTER"), form, QVHTTPRequestor::REGISTRATION);
}

} // namespace rummy::services
