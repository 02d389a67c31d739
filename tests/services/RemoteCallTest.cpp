/*
 * Runs the service's remote calls against prepared replies and checks both directions: the address
 * and bytes that go out, and the reply record or event that each ending brings. The calls are kept
 * as function objects in the fixture, so one table can pair them with requests, replies or
 * failures. Later tests move the clock to cover retries, stopped checks and answers that arrive
 * after a new login has begun. Rejoining and leaving a tournament go through requestors of their
 * own, which are listened to directly.
 */
#include "model/events/TourneyDataEvent.h"
#include "services/FailureTexts.h"
#include "services/LoginTerm.h"
#include "services/ServiceTest.h"
#include "services/requestors/TournamentRequestors.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using core::Json;
using model::TourneyDataEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using Action = model::TourneyRegistration::Action;

// The value is pasted in as raw JSON, so a string needs its own quotes. The id differs from the
// json-rpc that requests carry, which shows that an answer is accepted without a matching id.
Reply result(const std::string& value) {
    return {R"({"id":"other","error":null,"result":)" + value + "}"};
}

// A refusal by the server itself: the status is 500, but the error object marks it as an answer.
// The message is not escaped, so it must not contain quotes.
Reply fault(const std::string& message) {
    return {R"({"error":{"message":")" + message + R"("}})", 500};
}

// The message is empty on purpose, which leaves the code as the only thing a reply record can be
// built from.
Reply codedFault(const std::string& code) {
    return {R"({"error":{"message":"","data":{"string_code":")" + code + R"("}}})"};
}

// Holds one ready-made call per remote method. They capture the fixture and do nothing until a
// test invokes them, so a test can first set the route, the configuration or the clock.
class RemoteCallTest : public ServiceTest {
public:
    using Call = std::function<void()>;

    const Call favorite = [this] { service.addRemoveFavorites("-8524239160141786329", true); };
    const Call logout = [this] { service.requestLogout(); };
    const Call checkSession = [this] { service.checkSession(); };
    const Call wallet = [this] { service.getPlayerWallet(); };
    const Call profile = [this] { service.getPlayerProfile(); };
    // The line break in the text shows up as an escape in the request body, so this call also
    // covers escaping.
    const Call report = [this] { service.submitReprotProblem({"Line\n2", "block", {{"table", 7}}}); };
    const Call refill = [this] { service.refillPromoChips(); };
    // The two forgotten-password calls differ only in their argument: an address with an at sign
    // selects the method for mail, a plain name the one for user names.
    const Call forgotMail = [this] { service.sendForgotPwdRequest("a@b"); };
    const Call forgotName = [this] { service.sendForgotPwdRequest("ann"); };
    const Call guest = [this] { service.sendGuestRegisterRequest(std::nullopt, "PASSWORD"); };
    const Call signUp = [this] {
        service.sendRegisterRequest({.username = "ann", .email = "a@b", .password = "PASSWORD"});
    };
    const Call enter = [this] {
        // The space in the server id is deliberate, as it has to appear as %20 in the address. The
        // withdrawal below uses an id without one.
        service.sendTourneyRegisterRequest({"61", "5", "s 1", Action::Register, "JT61-5"});
    };
    const Call withdraw = [this] {
        service.sendTourneyRegisterRequest({"61", "5", "s1", Action::Unregister, "JT61-5"});
    };
    // Names a member declared further down. That works because the body runs only when a test
    // calls it, after the whole fixture has been built.
    const Call rejoin = [this] { rejoiner.rejoin({"61", "5"}, "s1"); };
    const Call leave = [this] { leaver.leaveTournament({"61", "5"}, "s1"); };

    services::RejoinTournamentAPIRequestor rejoiner;
    services::LeaveTournamentAPIRequestor leaver;
};

TEST_F(RemoteCallTest, EachMethodGoesToItsAddressByteForByte) {
    loadConfig();
    // Set after the configuration has loaded, as in a real run: only the services that start late follow it.
    core::GameProps::CONNECT_LIVE = false;
    // Favorites, the session check and the profile follow the changed switch to the local host,
    // while the other calls keep the live one. Tournament ids are given as text but sent as
    // numbers, and a missing guest name is sent as null.
    const std::tuple<Call, std::string, std::string, std::string> cases[] = {
        {favorite, "local/favorites", "lobby.set_favorite",
         R"("SESSION","table_config_key","-8524239160141786329",true)"},
        {checkSession, "local/auth", "authentication.get_session_details", R"("KEY","SESSION")"},
        {profile, "local/profile", "profile.check_profile_completeness", R"("KEY","SESSION")"},
        {logout, "live/auth", "authentication.logout", R"("KEY","SESSION")"},
        {wallet, "live/wallet", "wallet.get_balance", R"("KEY","SESSION",1000000)"},
        {report, "live/support", "support.raise_ticket", R"("KEY","SESSION","block","Line\n2",{"table":7})"},
        {refill, "live/refill", "promotion.use", R"("KEY","SESSION","refill","refill")"},
        {forgotMail, "live/forgot", "authentication.forgot_password_by_email", R"("KEY","a@b")"},
        {forgotName, "live/forgot", "authentication.forgot_password_by_username", R"("KEY","ann")"},
        {guest, "live/guest", "registration.register", R"("KEY",null,"PASSWORD")"},
        {enter, "live/table?server_id=s%201", "tournament.register", R"("SESSION",61,5)"},
        {withdraw, "live/table?server_id=s1", "tournament.unregister", R"("SESSION",61,5)"},
        {rejoin, "live/table?server_id=s1", "tournament.rejoin", R"("SESSION",61,5)"},
        {leave, "live/table?server_id=s1", "tournament.leave", R"("SESSION",61,5)"},
    };
    for (const auto& [call, address, method, params] : cases) {
        call();
        // Requests pile up over the loop, so they are looked up by method. A size of 1 also shows
        // that no other row has called the same method.
        const auto requests = network.callsOf(method);
        ASSERT_EQ(requests.size(), 1U) << method;
        EXPECT_EQ(requests[0].url, "https://" + address);
        // Doubled braces are literal ones to fmt; only the two single pairs are filled in, with
        // the method and its parameters. The text is compared as a whole, so the order of the
        // members counts.
        EXPECT_EQ(requests[0].body,
                  fmt::format(R"({{"method":"{}","params":[{}],"id":"json-rpc","jsonrpc":"2.0"}})", method,
                              params));
        EXPECT_THAT(requests[0].headers, ElementsAre(testing::Pair("Content-Type", "application/json")));
    }
}

TEST_F(RemoteCallTest, EachEndingGivesItsReplyRecord) {
    loadConfig();
    const std::string ids = R"("tournamentId":"61","roundId":"5")";
    // What a registration reports when its answer holds no usable pair of error and error_code. A
    // 409 that has both is passed on as it came, while a 429 with an error alone ends up here.
    const std::string registrationFailed = R"("error":"error","error_code":"error")";
    const std::string unheard = "Problem while connecting to server.. Please check your internet connection!";
    // A request that gets no answer at all. Some calls pass its text on, as the forgotten password
    // does, while tournament calls replace it with the general connection message.
    const Reply lost = Reply::fail("Lost");
    // A row without a name expects no reply.
    const std::tuple<Call, Reply, std::string, std::string> cases[] = {
        {favorite, result("null"), "favorites",
         R"("result":"success","hashKey":"-8524239160141786329","isFav":true)"},
        {favorite, fault("No"), "favorites", R"("result":"fail")"},
        {favorite, Reply{""}, "favorites", R"("result":"fail")"},
        {favorite, lost, "favorites", R"("result":"fail")"},
        {logout, result("true"), "logout", R"("isLogout":true)"},
        {logout, fault("No"), "", ""},
        {checkSession, result(R"({"account_id":"0","username":null})"), "Session", R"("isValid":false)"},
        {checkSession, result(R"({"account_id":0,"username":"ann"})"), "Session", R"("isValid":true)"},
        {checkSession, result("{}"), "Session", R"("isValid":true)"},
        {checkSession, fault("No"), "", ""},
        {checkSession, Reply{"<html><title>502 Bad Gateway</title></html>", 502}, "", ""},
        {wallet, result(R"({"wallet_balance":{"Cash_INR":12.05},"x":1})"), "wallet", R"("Cash_INR":12.05)"},
        {wallet, result(R"({"wallet_balance":5})"), "", ""},
        {wallet, lost, "", ""},
        {profile, result(R"({"status":false,"x":1})"), "profile", R"("status":false)"},
        {profile, result("{}"), "", ""},
        {report, result("1"), "reportaproblem", R"("isValid":true,"type":"block")"},
        {report, Reply{"<html>"}, "reportaproblem",
         R"("isValid":false,"type":"block","errorMessage":"Bad JSON source")"},
        {refill, result("1"), "refillChips", R"("isValid":true)"},
        {refill, codedFault("x"), "refillChips",
         R"("isValid":false,"errorMessage":{"message":"","data":{"string_code":"x"}})"},
        {forgotMail, result("1"), "forgotpassword", R"("isValid":true,"errorMessage":"Success")"},
        {forgotMail, lost, "forgotpassword", R"("isValid":false,"errorMessage":"Lost")"},
        {guest, result(R"({"username":"guest9"})"), "guestregister", R"("username":"guest9","isValid":true)"},
        {guest, result("false"), "guestregister", R"("isValid":false)"},
        {guest, lost, "guestregister", R"("isValid":false)"},
        {signUp, Reply{R"({"error":"taken","error_code":"username_exists"})", 409}, "registration",
         R"("error":"taken","error_code":"username_exists")"},
        {signUp, Reply{R"({"error":"Too Many Requests"})", 429}, "registration", registrationFailed},
        {signUp, Reply{"<html>"}, "registration", registrationFailed},
        {signUp, lost, "registration", registrationFailed},
        {enter, result("1"), "TourneyRegisterSuccess",
         R"("message":"Congratulations for registering to JT61-5(ID). You have 1000 T. Chips",)" + ids},
        {enter, fault("Not enough account balance"), "TourneyRegisterFail",
         R"("message":"Oops, your account does not have enough balance. Shall I take you to cashier?",)" +
             ids},
        {enter, fault("Please verify your Email and Mobile to Join this tourney!"), "TourneyRegisterFail",
         R"("message":"Please verify your Email and Mobile to Join this tourney!",)" + ids +
             R"(,"string_code":"activation_required")"},
        {enter, codedFault("ForNonDepositorsOnly"), "TourneyRegisterFail",
         R"("message":"Sorry! This tournament is only for free players. Please join premium player tourneys.",)" +
             ids + R"(,"string_code":"ForNonDepositorsOnly")"},
        {enter, codedFault("full"), "TourneyRegisterFail",
         R"("message":"full",)" + ids + R"(,"string_code":"full")"},
        {enter, fault(""), "TourneyRegisterFail", R"("message":"",)" + ids},
        {enter, lost, "TourneyRegisterError", R"("message":")" + unheard + '"'},
        {withdraw, result("1"), "TourneyUnRegisterSuccess",
         R"("message":"You have successfully unregistered from JT61-5(ID).",)" + ids},
        {withdraw, codedFault("started"), "TourneyUnRegisterFail", R"("message":"started",)" + ids},
        {withdraw, lost, "TourneyUnRegisterError", R"("message":")" + unheard + R"(",)" + ids},
    };
    // The rows show where endings part. A null result still marks a favorite as saved, but an
    // empty body does not. A session is invalid for account "0" with a null username, yet valid
    // for an empty result. A refusal with an empty message shows its code instead, so full becomes
    // both message and string_code.
    for (const auto& [call, reply, name, members] : cases) {
        // Replaces the route of the row before. The switch is left alone in this test, so the
        // calls go to the live host and this one prefix catches them.
        network.route("https://live/", reply);
        call();
        std::vector<Json> expected;
        // For a row without a name the expected list stays empty, so a stray record makes the
        // comparison fail.
        if (!name.empty())
            expected.push_back(json(fmt::format(R"({{{},"messageName":"{}"}})", members, name)));
        // Compared as text and not as JSON values, which makes the order of members part of the
        // check.
        EXPECT_EQ(Json(takeReplies()).dump(), Json(expected).dump()) << reply.body;
    }
}

TEST_F(RemoteCallTest, ACallBeforeTheConfigurationSendsNothing) {
    // The configuration has not been loaded, so there is nothing to send the call through. It has
    // to end in a log line, with no request and no crash.
    wallet();
    EXPECT_THAT(network.requests(), IsEmpty());
    EXPECT_TRUE(hasLogged("Wallet RPC Object is NULL"));
}

TEST_F(RemoteCallTest, OneSessionCheckIsOnItsWayAtATimeAndOnlyARememberedOneIsTriedAgain) {
    loadConfig();
    const auto checks = [this] { return network.callsOf("authentication.get_session_details").size(); };
    // The route never answers, so the first check stays pending until its own time limit ends it.
    // The plain check right after it must not cause a second request.
    network.route("/auth", Reply::stall());
    service.checkInitialSession();
    checkSession();
    clock.advance(29s);
    EXPECT_EQ(checks(), 1U) << "the next waits for the one on its way";

    // None says anything of the session, and each is tried again shortly, until the server answers.
    network.route("/auth", fault("Internal error"));
    clock.advance(3s);
    EXPECT_EQ(checks(), 2U) << "the silent one has ended at 30 s, and its retry came 2 s later";
    for (const Reply& failure :
         {Reply{"<html>502 Bad Gateway</html>", 502}, Reply{R"({"message":"Service unavailable"})", 503}}) {
        network.route("/auth", failure);
        clock.advance(2s);
    }
    // The requests so far went out at 0, 32, 34 and 36 s. A fault, a gateway page and JSON without
    // a result are alike here: none yields a record, and each leads to another try 2 s later.
    EXPECT_EQ(checks(), 4U);
    EXPECT_THAT(takeReplies(), IsEmpty());

    network.route("/auth", result("{}"));
    // The try at 38 s is the fifth and gets a result, which ends the retries.
    clock.advance(2s);
    EXPECT_EQ(takeReplies().size(), 1U);
    // The sixth check is counted although the network is down. It fails, and a minute passes
    // without another, because retrying belongs to the initial check only until it is first
    // answered.
    network.isOnline = false;
    checkSession();
    clock.advance(1min);
    EXPECT_EQ(checks(), 6U) << "once answered, the session is left to its poll";
}

TEST_F(RemoteCallTest, AStoppedSessionCheckIsNeitherHeardNorTriedAgain) {
    loadConfig();
    // One reply fails after 5 s, which would normally lead to a retry; the other is a result,
    // which would normally be heard. Stopping has to suppress both effects, though the request
    // already sent still counts as 1.
    for (const Reply& answer : {Reply{.delay = 5s, .failure = "Connection reset"}, result("{}")}) {
        network.route("/auth", answer);
        network.clearRequests();
        service.checkInitialSession();
        service.stopSessionCheck();
        clock.advance(1min);
        EXPECT_EQ(network.callsOf("authentication.get_session_details").size(), 1U);
        EXPECT_THAT(takeReplies(), IsEmpty());
    }
}

TEST_F(RemoteCallTest, AnAnswerToAnEarlierLoginIsNeverHeard) {
    loadConfig();
    // One body has to suit many calls, so its result carries both a username and a status. That
    // way an answer is missing because it was dropped and not because it was unusable.
    network.route("https://live/",
                  Reply{.body = R"({"result":{"username":"guest9","status":true}})", .delay = 5s});
    network.route("https://local/", Reply{.body = R"({"result":true})", .delay = 5s});
    for (const Call& call : {favorite, logout, checkSession, wallet, profile, report, refill, forgotMail,
                             guest, signUp, enter, withdraw}) {
        call();
        clock.advance(1s);
        // The new login begins 1 s after the call and the answer is due at 5 s, so it always
        // arrives in a later term than the one it was asked in. The 10 s leave time for it to come
        // in.
        services::LoginTerm::begin();
        clock.advance(10s);
    }
    // The players count, which is asked for in each login as it comes, aside.
    std::vector<Json> replies = takeReplies();
    std::erase_if(replies, [](const Json& reply) { return reply.at("messageName") == "Players"; });
    EXPECT_THAT(replies, IsEmpty());
    network.clearRequests();

    // The counterpart to the loop: with no login in between, the same delayed answer is heard. The
    // single request also shows that a check dropped earlier does not block a new one as if it
    // were still on its way.
    checkSession();
    clock.advance(10s);
    EXPECT_EQ(network.callsOf("authentication.get_session_details").size(), 1U);
    EXPECT_EQ(takeReplies().back().at("messageName"), "Session") << "within one login, an answer is heard";
}

/// Gateways and rate limiters answer with JSON of their own, which is no answer of the server's.
TEST_F(RemoteCallTest, AnAnswerWithoutASuccessStatusIsNeverAResult) {
    // The body used below has a result of true, which would count as success under a good status.
    // Only the status tells the two apart, so a reader that looks at the result first would report
    // a favorite as saved when it was not.
    loadConfig();
    const std::string unheard = "Problem while connecting to server.. Please check your internet connection!";
    const std::string ids = R"("tournamentId":"61","roundId":"5")";
    const std::pair<Call, std::string> failures[] = {
        {favorite, R"("result":"fail","messageName":"favorites")"},
        {logout, ""},
        {checkSession, ""},
        {wallet, ""},
        {profile, ""},
        {report, R"("isValid":false,"type":"block","errorMessage":")" + unheard +
                     R"(","messageName":"reportaproblem")"},
        {refill, R"("isValid":false,"errorMessage":")" + unheard + R"(","messageName":"refillChips")"},
        {forgotMail, R"("isValid":false,"errorMessage":")" + unheard + R"(","messageName":"forgotpassword")"},
        {guest, R"("isValid":false,"messageName":"guestregister")"},
        {enter, R"("message":")" + unheard + R"(","messageName":"TourneyRegisterError")"},
        {withdraw, R"("message":")" + unheard + R"(",)" + ids + R"(,"messageName":"TourneyUnRegisterError")"},
    };
    // Three statuses for eleven calls give 33 combinations, and the expected record is the same
    // for all three statuses.
    for (const int status : {502, 503, 429}) {
        for (const auto& [call, members] : failures) {
            network.route("https://live/",
                          Reply{R"({"message":"Internal server error","result":true})", status});
            call();
            // An empty text stands for a call that stays silent, which gives an empty list and not
            // a list with an empty record.
            const std::string expected = members.empty() ? "[]" : "[{" + members + "}]";
            EXPECT_EQ(Json(takeReplies()).dump(), expected) << status;
        }
    }
    // With the server's own error object it is that refusal.
    network.route("https://live/", fault("Not enough account balance"));
    enter();
    EXPECT_EQ(takeReplies().at(0).at("messageName"), "TourneyRegisterFail");
}

TEST_F(RemoteCallTest, OverlappingTournamentAnswersCarryTheirOwnIds) {
    loadConfig();
    // The test keeps a shared handle to the row, so a change made through the model is visible
    // here without looking the row up again.
    const auto row = std::make_shared<Json>(json(R"({"registered":true,"registeredString":"true"})"));
    appModel.tourneyData[0].push_back(row);
    // The key joins tournament and round with an underscore, and the pair leads to the row just
    // added: list 0, position 0. Both indexes have to match the place where the row was put.
    appModel.trnyHashmapCollection["61_5"] = {0, 0};
    network.route("/table", result("true"));

    withdraw();
    // Sent before the replies to the withdrawal are collected. If the ids were kept in one shared
    // place, this call would overwrite 61 with 62 and both records would name the same tournament.
    service.sendTourneyRegisterRequest({"62", "6", "s1", Action::Register, "JT62-6"});
    const auto replies = takeReplies();
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[0].at("tournamentId"), "61");
    EXPECT_EQ(replies[1].at("tournamentId"), "62");
    // The withdrawal clears the flag and its text form together. The registration for 62 has no
    // row in the model and must leave this one alone.
    EXPECT_EQ(*row, json(R"({"registered":false,"registeredString":"false"})"));
}

TEST_F(RemoteCallTest, RejoinAndLeaveAnswerTheirTable) {
    loadConfig();
    std::vector<std::string> heard;
    // Joins message and code with a bar, so an absent code shows as a bar with nothing after it.
    const auto onFault = [&](const model::TourneyFault& refusal) {
        heard.push_back(refusal.mess + "|" + refusal.errorCode);
    };
    owner.listen(rejoiner, TourneyDataEvent::TOURNEYREJOIN, [&] { heard.emplace_back("rejoined"); });
    owner.listen(rejoiner, TourneyDataEvent::TOURNEYREJOINFAIL, onFault);
    owner.listen(leaver, TourneyDataEvent::ON_TOURNEY_LEAVE_CONFIRM, [&] { heard.emplace_back("left"); });
    owner.listen(leaver, TourneyDataEvent::ON_FAIL, onFault);

    // Both requestors get the same reply in each round, rejoin first, and the clock step delivers
    // the answers before the route changes. Four rounds of two calls give seven entries, since the
    // lost rejoin adds none. For the coded refusal with its empty message, the code fills both
    // halves.
    for (const Reply& reply :
         {result("true"), codedFault("invalid_state"), fault("Too late"), Reply::fail()}) {
        network.route("/table", reply);
        rejoin();
        leave();
        clock.advance();
    }
    // A leave that is lost on the way is said; a rejoin's is not.
    EXPECT_THAT(heard,
                ElementsAre("rejoined", "left", "invalid_state|invalid_state", "invalid_state|invalid_state",
                            "Too late|", "Too late|", std::string(services::CONNECTION_PROBLEM) + "|"));
}

} // namespace
} // namespace rummy::test
