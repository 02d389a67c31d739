#include "devserver/web/Site.h"

namespace rummy::devserver {
namespace {

constexpr int SERVER_ERROR = -32000;
constexpr int INTERNAL_ERROR = -32603;

std::string textOf(const Json& params, std::size_t index) {
    return core::toText(core::element(params, index));
}

Refusal unknownMethod() {
    return {"Method not found", "method_not_found"};
}

} // namespace

Response Site::call(const std::string& body) {
    const Json request = core::parseJson(body).value_or(Json());
    const std::string method = core::textAt(request, "method");
    const Json& params = core::member(request, "params");
    _journal.noteReceived(Channel::Web, method, params);

    using Answer = WebTrouble::Answer;
    const WebTrouble* trouble = troubleWith(method);
    const Answer answer = trouble ? trouble->answer : Answer::Own;
    Json reply{{"jsonrpc", "2.0"}, {"id", core::member(request, "id")}};
    if (answer == Answer::ServerError) {
        reply["error"] = {{"code", INTERNAL_ERROR}, {"message", "Internal error"}};
    } else if (answer == Answer::Own) {
        try {
            reply["result"] = invoke(method, params);
        } catch (const Refusal& refusal) {
            reply["error"] = {{"code", SERVER_ERROR},
                              {"message", refusal.what()},
                              {"data", {{"string_code", refusal.code}}}};
        }
    }
    Response response = answer == Answer::BadGateway ? errorPage(502, "Bad Gateway")
                        : answer == Answer::GatewayJson
                            ? gatewayJson(trouble->status)
                            : Response{core::writeJson(reply), "application/json"};
    return timed(std::move(response), trouble);
}

/// Favourites and tournaments take the session first; all other methods begin with the API key id.
Json Site::invoke(const std::string& method, const Json& params) {
    Accounts& accounts = _house.accounts;
    if (method.starts_with("tournament."))
        return invokeTournament(method, params);
    if (method == "lobby.set_favorite") {
        auto& favourites = accounts.loggedIn(textOf(params, 0)).favourites;
        if (core::toFlag(core::element(params, 3)))
            favourites.insert(textOf(params, 2));
        else
            favourites.erase(textOf(params, 2));
        return true;
    }

    const std::string subject = textOf(params, 1);
    if (method == "registration.register")
        return {{"username", accounts.addGuest(textOf(params, 2)).alias}};
    if (method == "authentication.forgot_password_by_email" ||
        method == "authentication.forgot_password_by_username") {
        if (!(method.ends_with("email") ? accounts.findByEmail(subject) : accounts.find(subject)))
            throw Refusal("No account has these details", "unknown_account");
        return true;
    }
    if (method == "authentication.get_session_details") {
        const Account* account = accounts.findBySession(subject);
        return {{"account_id", account ? account->id : 0},
                {"username", account ? Json(account->alias) : Json()}};
    }
    if (method == "authentication.logout") {
        accounts.closeSession(subject);
        return true;
    }
    return invokeForPlayer(method, accounts.loggedIn(subject));
}

Json Site::invokeForPlayer(const std::string& method, Account& account) {
    if (method == "wallet.get_balance") {
        Json balances = Json::object();
        for (const auto& [currency, amount] : account.wallet)
            balances[currency] = amountJson(amount);
        return {{"wallet_balance", balances}};
    }
    if (method == "profile.check_profile_completeness")
        return {{"status", account.isProfileComplete}};
    if (method == "support.raise_ticket")
        return true;
    if (method == "promotion.use") {
        if (account.wallet[CHIPS] >= Accounts::FREE_CHIPS)
            throw Refusal("You have enough play chips", "not_eligible");
        account.wallet[CHIPS] = Accounts::FREE_CHIPS;
        return true;
    }
    throw unknownMethod();
}

Json Site::invokeTournament(const std::string& method, const Json& params) {
    static const std::map<std::string, void (Tournament::*)(Account&)> METHODS{
        {"tournament.register", &Tournament::enrol},
        {"tournament.unregister", &Tournament::withdraw},
        {"tournament.rejoin", &Tournament::rejoin},
        {"tournament.leave", &Tournament::leave},
    };
    const auto found = METHODS.find(method);
    if (found == METHODS.end())
        throw unknownMethod();
    Account& account = _house.accounts.loggedIn(textOf(params, 0));
    Tournament& tournament =
        _lobby.tournament(core::toInt(core::element(params, 1)), core::toInt(core::element(params, 2)));
    (tournament.*found->second)(account);
    return true;
}

} // namespace rummy::devserver
