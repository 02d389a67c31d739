#include "devserver/web/Site.h"

#include <fmt/format.h>

namespace rummy::devserver {
namespace {

constexpr std::array<Money, 3> DEPOSITS{100, 500, 2000};
constexpr std::string_view LOGGED_OUT = "<p>Your session has ended. Please log in again.</p>";

constexpr std::string_view STYLE =
    "body{font:18px/1.5 sans-serif;margin:0;color:#222;background:#fff}"
    "h1{margin:0;padding:16px 24px;font-size:24px;color:#fff;background:#17493b}"
    "main{padding:8px 24px}"
    "button{font:inherit;margin:0 12px 12px 0;padding:12px 20px;border:0;"
    "border-radius:6px;background:#fca927}";

} // namespace

Response Site::page(std::string_view title, std::string_view html) {
    return {fmt::format("<!doctype html><meta name=viewport content='width=device-width'><title>{0}</title>"
                        "<style>{1}</style><h1>{0}</h1><main>{2}</main>",
                        title, STYLE, html),
            "text/html; charset=utf-8"};
}

/// The client appends "/session_id=" and its session to the address of a page.
Account* Site::visitor(const Request& request) const {
    const std::string path = request.path();
    return _house.accounts.findBySession(parseVariables(path.substr(path.rfind('/') + 1))["session_id"]);
}

Response Site::cashier(const Request& request, Variables form) {
    Account* account = visitor(request);
    if (!account)
        return page("Cashier", LOGGED_OUT);

    std::string buttons;
    for (const Money rupees : DEPOSITS) {
        if (form["deposit"] == std::to_string(rupees)) {
            account->wallet[CASH] += rupees * WHOLE;
            account->hasDeposited = true;
        }
        buttons += fmt::format("<button name=deposit value={0}>Add Rs {0}</button>", rupees);
    }
    return page("Cashier", fmt::format("<p>Your balance is <b>Rs {}</b>. None of it is real.</p>"
                                       "<form method=post>{}</form>",
                                       amountJson(account->wallet[CASH]).dump(), buttons));
}

Response Site::profile(const Request& request) {
    Account* account = visitor(request);
    if (!account)
        return page("Profile", LOGGED_OUT);
    account->isProfileComplete |= request.isPost;
    return page("Profile",
                fmt::format("<p>Player <b>{}</b>, account {}.</p>{}", account->alias, account->id,
                            account->isProfileComplete
                                ? "<p>Your profile is complete.</p>"
                                : "<form method=post><button>Complete my profile</button></form>"));
}

Response Site::tournamentHelp() {
    std::string texts;
    for (const TournamentPlan& plan : tournamentPlans())
        texts += fmt::format("<help{0}><![CDATA[{1}]]></help{0}>", plan.id, plan.helpHtml());
    return {fmt::format("<data><Lobby><TournamentHelp>{}</TournamentHelp></Lobby></data>", texts),
            "text/xml"};
}

} // namespace rummy::devserver
