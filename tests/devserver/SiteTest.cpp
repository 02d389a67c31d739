/*
 * Exercises the development server's web side at three depths. Some tests act through the lobby
 * client and read the reply out of heard, some hand a request straight to server.site, and the
 * last two go over TLS connections to localhost. Those two call useTls first and then pump real
 * events until an answer is in, while delays and timeouts still follow the test clock, which moves
 * only when a test advances it. Accounts, wallet and session live in the server, so later
 * expectations in a test often rest on what earlier requests left behind.
 */
#include "ServerTest.h"

#include "platform/net/Network.h"

namespace rummy::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Site : public ServerTest {
public:
    // Skips client and network, so a path reaches the site exactly as written, including one with
    // ".." in it.
    devserver::Response get(const std::string& target) { return server.site.respond({.target = target}); }

    // Takes the newest entry in heard as the reply, so the request must bring one and nothing else
    // may be heard after it. The data is returned by value and stays valid while heard grows.
    Json replyTo(const std::function<void()>& request) {
        ask(request);
        return heard.back().data;
    }
};

TEST_F(Site, OnlyKnownAccountsWithTheirPasswordLogIn) {
    const auto logIn = [&](const std::string& user, const std::string& password) {
        return replyTo([&] { lobby->requestLogin(user, password); }).contains("session_id");
    };
    // An empty result means that the account was made. The password holds a plus, a space and an
    // ampersand, all special in form encoding, so the later logins work only if it arrives
    // unchanged.
    const auto signUp = [&](const std::string& user, const std::string& email) {
        return core::textAt(replyTo([&] {
                                lobby->sendRegisterRequest({user, email, "a+b c&d"});
                            }),
                            "error_msg");
    };
    EXPECT_FALSE(logIn("demo", "wrong-password"));
    EXPECT_FALSE(logIn("Aarav", ""));
    // The same name and password succeed after the sign-up below, so here the missing account is
    // the reason for the refusal.
    EXPECT_FALSE(logIn("asha", "a+b c&d"));

    EXPECT_EQ(signUp("asha", "asha@example.com"), "");
    // The address is new, so only the name can clash, which shows that case is ignored. The next
    // line turns it round with a new name and a used address.
    EXPECT_EQ(signUp("ASHA", "other@example.com"), "Username exists");
    EXPECT_EQ(signUp("other", "asha@example.com"), "Email address exists");
    EXPECT_TRUE(logIn("asha", "a+b c&d"));
    EXPECT_TRUE(logIn("asha@example.com", "a+b c&d"));

    // The server picks the guest's name, so it has to be read from the reply before the guest can
    // log in.
    const std::string guest = replyTo([&] { lobby->sendGuestRegisterRequest({}, "secret"); })["username"];
    EXPECT_TRUE(guest.starts_with("hb_"));
    EXPECT_TRUE(logIn(guest, "secret"));
}

TEST_F(Site, AnswersEveryAccountMethodUntilTheSessionEnds) {
    enterLobby();
    // The wallet counts hundredths: 5 is reported as 0.05. The refill sets the balance and does
    // not add to it, or the result would be 10000.05.
    server.demo.wallet[CHIPS] = 5;
    EXPECT_EQ(replyTo([&] { lobby->getPlayerWallet(); })[CHIPS], 0.05);
    EXPECT_EQ(replyTo([&] { lobby->refillPromoChips(); })["isValid"], true);
    EXPECT_EQ(replyTo([&] { lobby->getPlayerWallet(); })[CHIPS], 10000);
    EXPECT_EQ(replyTo([&] { lobby->getPlayerProfile(); })["status"], true);
    EXPECT_EQ(replyTo([&] { lobby->submitReprotProblem({"Help", "game_error"}); })["isValid"], true);
    EXPECT_EQ(replyTo([&] { lobby->sendForgotPwdRequest("demo@example.com"); })["isValid"], true);
    EXPECT_EQ(replyTo([&] { lobby->sendForgotPwdRequest("nobody"); })["isValid"], false);
    EXPECT_EQ(replyTo([&] { lobby->checkSession(); })["isValid"], true);

    // From here on the requests that succeeded above must fail, with nothing changed but the
    // session.
    ask([&] { lobby->requestLogout(); });
    EXPECT_EQ(replyTo([&] { lobby->checkSession(); })["isValid"], false);
    EXPECT_EQ(replyTo([&] { lobby->refillPromoChips(); })["isValid"], false);
    EXPECT_EQ(errorOf([&] { lobby->updateSession(); }), "InvalidSession");
}

TEST_F(Site, TheLobbyRemembersFavouritesAndRunningTables) {
    enterLobby();
    const devserver::Stakes& game = server.game("201", 6, CASH);
    ask([&] { lobby->addRemoveFavorites(game.key, true); });
    sitAt(game);
    EXPECT_EQ(last("delta_summary")["delta_summary"][game.key]["table_player_count"], 1);

    // Asks for the lobby data again, so the favourite and the running table must come from what
    // the server stored. Favourites carry a prefix before the game's key, active tables the bare
    // key.
    ask([&] { lobby->updateSessionAfterLobbyData(); });
    EXPECT_EQ(last("favorites")["favorites"], Json::array({"table_config_key:" + game.key}));
    EXPECT_EQ(last("active_tables")["active_tables"],
              Json::array({{{"key", game.key}, {"table_id", server.table()->id()}, {"server", 1}}}));
}

TEST_F(Site, ServesPagesAndGameFilesButNothingOutsideThePackage) {
    EXPECT_THAT(get("/maps/api/geocode/json?latlng=17.38,78.48").body, HasSubstr("Telangana"));
    EXPECT_THAT(get("/maps/api/geocode/json?latlng=12.97,77.59").body, HasSubstr("Karnataka"));
    EXPECT_THAT(get("/pages/tournament-help.xml").body, HasSubstr("<help101>"));
    EXPECT_THAT(get("/mobileappsv2/fenwa/tables.json").body, HasSubstr("partial_summary"));
    EXPECT_EQ(get("/mobileappsv2/../devserver/server.key").status, 404);

    const double before = server.balance(CASH);
    // The same deposit is posted with an invented session and with a real one. Only the second may
    // count, so the balance grows by 500 and not by 1000. The s suffix makes both elements
    // std::string, without which the list has no common type.
    for (const std::string& session : {"guessed"s, server.house.accounts.openSession(server.demo)})
        server.site.respond(
            {.isPost = true, .target = "/pages/cashier/session_id=" + session, .body = "deposit=500"});
    EXPECT_EQ(server.balance(CASH), before + 500);
}

TEST_F(Site, MalformedRequestsGetAnErrorOrAClosedConnectionAndTheServerCarriesOn) {
    // An old WebSocket handshake: the digits of each key form a number that is divided by the
    // count of its spaces, so "1 2" gives 12 / 1 = 12. The eight bytes after the blank line belong
    // to the handshake too.
    const auto upgrade = [](const std::string& query) {
        return "GET /socket.io/1/websocket/1?" + query +
               " HTTP/1.1\r\nUpgrade: WebSocket\r\nConnection: Upgrade\r\n" +
               "Sec-WebSocket-Key1: 1 2\r\nSec-WebSocket-Key2: 3 4\r\n\r\n12345678";
    };
    // Frames of that protocol start with a zero byte and end with 0xff. The zero is added as a
    // char, since a string literal would end at it and add nothing.
    const auto toLobby = [&](const std::string& packet) {
        return upgrade("target=lobby") + '\0' + packet + '\xff';
    };
    // Each row gives the bytes to send, a text that must occur in what comes back, and whether the
    // server then hangs up. An unknown path or a bad packet is answered on a connection that stays
    // open; a request that cannot be read as HTTP ends it.
    const struct {
        std::string bytes;
        std::string answer;
        bool closes;
    } cases[] = {
        {"\x16\x03\x01 not HTTP", "400 Bad Request", true},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "400 Bad Request", true},
        {"GET /socket.io/1/websocket/1 HTTP/1.1\r\n\r\n", "400 Bad Request", true},
        {"GET /nowhere HTTP/1.1\r\n\r\n", "404 Not Found", false},
        {"POST /rpc/wallet HTTP/1.1\r\nContent-Length: 2\r\n\r\n[{", R"("error")", false},
        {upgrade("target=table&table_id=5001&session_id=guessed"), "+InvalidSession", false},
        {upgrade("target=lobby") + "no frame", "1::", true},
        {toLobby("4:::" + std::string(10'000, '[')), "+BadMessage", false},
        {toLobby(R"(4:::{"class": "join", "data": 7})"), "+InvalidSession", false},
    };

    useTls();
    for (const auto& [bytes, answer, closes] : cases) {
        // Declared before the socket, because its listeners write to both variables by reference.
        std::string received;
        bool isClosed = false;
        const auto socket = platform::Network::current().connect("localhost", 443);
        // Nothing is written before the connection is ready. The bytes are copied into the
        // listener by name, as some compilers cannot capture a structured binding directly.
        socket->listen(*socket, platform::TlsSocket::READY, [&, bytes = bytes] { socket->write(bytes); });
        socket->listen(*socket, platform::TlsSocket::DATA, [&](std::string_view data) { received += data; });
        socket->listen(*socket, platform::TlsSocket::CLOSE, [&] { isClosed = true; });
        // Data may come in pieces, so the whole text is searched each time. Where no close is
        // expected, the wait ends as soon as the answer is in and the socket is still open.
        EXPECT_TRUE(waitForRealEvents([&, answer = answer, closes = closes] {
            return received.find(answer) != std::string::npos && isClosed == closes;
        })) << bytes.substr(0, 200)
            << " brought " << received;
    }
    server.clearJournal();
    EXPECT_TRUE(replyTo([&] { lobby->requestLogin("demo", "rummy123"); }).contains("session_id"));
}

TEST_F(Site, HasItsBadMomentsAlsoOverTheRealNetwork) {
    using Answer = devserver::WebTrouble::Answer;
    // Troubles are keyed by path for plain pages and by method name for RPC calls.
    auto& trouble = server.house.webTrouble;
    trouble["/account/login"] = {.answer = Answer::BadGateway};
    trouble["authentication.get_session_details"] = {.answer = Answer::ServerError};
    trouble["wallet.get_balance"] = {.delay = 9s};
    trouble["profile.check_profile_completeness"] = {.answer = Answer::Silence};
    useTls();

    std::map<std::string, platform::HttpResponse> answers;
    // The callback runs after send has returned, so it keeps its own copy of the name, while
    // answers outlives all the waiting below.
    const auto send = [&](const std::string& name, platform::HttpRequest request) {
        platform::Network::current().send(
            owner, std::move(request), [&answers, name](const auto& response) { answers[name] = response; });
    };
    const auto call = [&](const std::string& method) {
        send(method, platform::HttpRequest::postJson("https://localhost/rpc/account",
                                                     R"({"method":")" + method +
                                                         R"(","params":[],"id":"json-rpc"})"));
    };
    // Each look also moves the test clock a little, so an answer that depends on the clock can
    // come out.
    const auto waitFor = [&](const std::string& name) {
        return waitForRealEvents([&] {
            clock.advance();
            return answers.contains(name);
        });
    };
    // The slow and the silent call go first, so the two answers awaited next prove that neither
    // blocks what follows.
    call("wallet.get_balance");
    call("profile.check_profile_completeness");
    send("login", platform::HttpRequest::postForm("https://localhost/account/login", {{"username", "demo"}}));
    call("authentication.get_session_details");
    ASSERT_TRUE(waitFor("login") && waitFor("authentication.get_session_details"));
    EXPECT_EQ(answers["login"].status, 502);
    EXPECT_THAT(answers["login"].body, HasSubstr("<h1>502 Bad Gateway</h1>"));
    EXPECT_THAT(answers["authentication.get_session_details"].body, HasSubstr(R"("error":{"code":-32603)"));
    EXPECT_FALSE(answers.contains("wallet.get_balance")) << "a late answer keeps none of the others waiting";

    // The delay runs from the moment the server hears the call, which a busy machine may put off.
    ASSERT_TRUE(waitForRealEvents([&] { return !server.received("wallet.get_balance").empty(); }));
    clock.advance(9s);
    ASSERT_TRUE(waitFor("wallet.get_balance"));
    EXPECT_TRUE(answers["wallet.get_balance"].isSuccess());
    // Checked with contains, since operator[] would insert an empty answer. A silent call gets no
    // response at all and ends as a failure once another 30 seconds have passed.
    EXPECT_FALSE(answers.contains("profile.check_profile_completeness"));
    clock.advance(30s);
    EXPECT_TRUE(answers["profile.check_profile_completeness"].failure);
}

} // namespace
} // namespace rummy::test
