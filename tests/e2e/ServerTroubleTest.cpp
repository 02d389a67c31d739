/*
 * Plays and logs in against a local server whose web answers go wrong, and checks that the player
 * keeps the seat, the session and the typed entries. A trouble is stored in the house under the
 * request's name and stays there until it is overwritten or the map is cleared, so a test clears
 * it before it expects a recovery. Refused connections are a separate switch, `local.isRefusing`.
 * The tests then move the clock and compare what the screen shows with what the server received.
 */
#include "core/ShellEvent.h"
#include "model/events/AppControlEvent.h"
#include "platform/storage/Files.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using devserver::WebTrouble;
using Answer = WebTrouble::Answer;
using devserver::Channel;

constexpr const char* SESSION_CHECK = "authentication.get_session_details";
constexpr const char* LOGIN_FORM = "/account/login";
constexpr const char* UNREACHABLE =
    "Problem while connecting to server.. Please check your internet connection!";

/// The local server on a bad day: a proxy's error pages, errors of its own, slow answers and none.
class ServerTrouble : public PlayTest {
public:
    void troubleWith(const std::string& name, WebTrouble trouble) { local.house.webTrouble[name] = trouble; }

    /// Plays every turn that comes in that span.
    void playFor(platform::Seconds span) {
        const platform::Seconds end = clock.elapsed() + span;
        // The condition does the playing itself and looks at the time only after a turn, so the
        // span may be overrun but no turn is cut off halfway.
        waitUntil([&] {
            if (local.isPlayersTurn()) {
                waitForTurn();
                expectServersHand();
                playTurn();
            }
            return clock.elapsed() >= end;
        });
    }

    std::size_t sessionChecks() const { return local.received(SESSION_CHECK).size(); }
};

TEST_F(ServerTrouble, ASeatedPlayerKeepsTheSeatWhateverTheSessionCheckGets) {
    startGame();
    for (const Answer answer : {Answer::BadGateway, Answer::ServerError, Answer::Silence}) {
        troubleWith(SESSION_CHECK, {answer});
        // Counted anew for each answer, because the record of requests keeps growing. Two more
        // checks within 50 s show that the client goes on asking after a check that failed, and
        // that more than one failure in a row leaves the seat alone.
        const std::size_t checksBefore = sessionChecks();
        playFor(50s);
        EXPECT_GE(sessionChecks(), checksBefore + 2);
        ASSERT_TRUE(isAtTable());
        EXPECT_TRUE(appModel.isValidSession);
        EXPECT_FALSE(phone.shows("LOGIN"));
        // Being at the table on the screen is not enough: the client must not have told the server
        // that it leaves, either.
        EXPECT_THAT(local.received("leave"), testing::IsEmpty());
    }
    local.house.webTrouble.clear();
    playGame();
    EXPECT_TRUE(isAtTable());
}

TEST_F(ServerTrouble, ALoginThatTheServerAnswersInNineSecondsLogsInOnce) {
    int logins = 0;
    int tags = 0;
    start();
    // The listeners are attached before the login is sent, so that the first event is counted as
    // well as a repeated one.
    owner.listen(controller(), model::AppControlEvent::LOGIN_SUCCESSFUL, [&] { ++logins; });
    owner.listen(phone.stage(), core::ShellEvent::BELLWING_TAGS_DATA, [&] { ++tags; });
    // Only the delay is set and the answer keeps its default, so this login succeeds, just late.
    troubleWith(LOGIN_FORM, {.delay = 9s});
    logIn(PLAYER, "rummy123");
    // Far longer than the 9 s delay, so that a form posted twice or a second login would have
    // shown up in the counts below.
    clock.advance(1min);

    EXPECT_EQ(local.received(LOGIN_FORM).size(), 1U);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(tags, 2) << "the alias and the account, once each";
    EXPECT_EQ(local.received("client_ready").size(), 1U);
    EXPECT_EQ(local.received("session_id").size(), 1U);
    EXPECT_TRUE(appModel.isValidSession);
    EXPECT_EQ(model::QVAppModel::alias(), PLAYER);
}

TEST_F(ServerTrouble, AnErrorPageOnTheLoginIsAServerOutOfReachAndALaterAnswerLogsInOnce) {
    int logins = 0;
    start();
    owner.listen(controller(), model::AppControlEvent::LOGIN_SUCCESSFUL, [&] { ++logins; });
    for (const Answer answer : {Answer::BadGateway, Answer::ServerError}) {
        troubleWith(LOGIN_FORM, {answer});
        fill({PLAYER, "rummy123"});
        press("LOGIN");
        EXPECT_TRUE(phone.shows(UNREACHABLE));
        // An error page says nothing about the password, so it must not be shown as a rejection of
        // the account details.
        EXPECT_FALSE(phone.shows("Please enter valid account details."));
        EXPECT_EQ(entries(), (std::vector<std::string>{PLAYER, "rummy123"})) << "nothing to type again";
    }
    phone.screenshot("login-server-out-of-reach");

    // The login is posted again, in a few seconds.
    local.house.webTrouble.clear();
    clock.advance(1min);
    // The count runs across both error pages and the later answer: 1 means that neither page
    // passed for a login and that the repeated post logged in a single time.
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(phone.shows("LOGIN"));
    EXPECT_EQ(local.received("client_ready").size(), 1U);
    EXPECT_EQ(local.received("session_id").size(), 1U);
    EXPECT_TRUE(appModel.isValidSession);
}

/// What a gateway or a rate limiter writes in front of the site, under a status of its own.
TEST_F(ServerTrouble, AGatewaysAnswerToAFormIsAServerOutOfReachAndTheEntriesStay) {
    constexpr const char* REGISTERED =
        "Congratulation! You have been registered with us. Please login to play";
    const std::vector<std::string> login{PLAYER, "rummy123"};
    const std::vector<std::string> registration{"newplayer", "newplayer@example.in", "secret"};
    start();
    for (const int status : {429, 502, 503}) {
        SCOPED_TRACE(status);
        troubleWith(LOGIN_FORM, {Answer::GatewayJson, status});
        troubleWith("/account/register", {Answer::GatewayJson, status});
        fill(login);
        press("LOGIN");
        EXPECT_TRUE(phone.shows(UNREACHABLE));
        EXPECT_FALSE(phone.shows("Please enter valid account details."));
        EXPECT_EQ(entries(), login);

        press("register");
        fill(registration);
        press("Register");
        EXPECT_TRUE(phone.shows(UNREACHABLE));
        EXPECT_FALSE(phone.shows(REGISTERED));
        phone.screenshot(fmt::format("registration-gateway-{}", status));
        // The first Close takes away the notice, so that the entries of the form beneath can be
        // read; the second closes the form itself and leads back to the login for the next status.
        press("Close");
        EXPECT_EQ(entries(), registration) << "the form stays open as it was";
        press("Close");
    }
    // The gateway answered in the site's place for all three statuses, so no registration may have
    // created an account.
    EXPECT_EQ(local.house.accounts.find("newplayer"), nullptr);

    // A rate limiter's answer that looks like the site's logs nobody in.
    network.route(LOGIN_FORM, Reply{R"({"account_id":1,"username":"demo","session_id":"S1"})", 429});
    fill(login);
    press("LOGIN");
    // Leaves time for the login to be posted again and to meet the same route. The status 429 has
    // to outweigh a body that reads like a successful login.
    clock.advance(20s);
    EXPECT_TRUE(phone.shows("LOGIN"));
    EXPECT_TRUE(phone.shows(UNREACHABLE));
    EXPECT_FALSE(appModel.isValidSession);
    EXPECT_EQ(entries(), login);
}

TEST_F(ServerTrouble, ARememberedSessionWithoutAServerOffersTheLoginScreen) {
    enterLobby();
    // The next start on the same phone.
    local.isRefusing = true;
    start();
    // The limit is ten seconds from the start: after 9 s the client is still validating, and one
    // second later the message must be there.
    clock.advance(9s);
    EXPECT_TRUE(phone.shows("Validating session. Please wait.."));
    EXPECT_TRUE(phone.shows("TOURNAMENTS")) << "the lobby shows under the notice";
    EXPECT_FALSE(phone.shows(UNREACHABLE));
    clock.advance(1s);
    ASSERT_TRUE(phone.shows(UNREACHABLE));

    local.isRefusing = false;
    clock.advance(3s);
    EXPECT_FALSE(phone.shows(UNREACHABLE)) << "a check that gets through still lets the player in";
    EXPECT_TRUE(appModel.isValidSession);

    local.isRefusing = true;
    start();
    clock.advance(10s);
    // Without this press the check above went on until it got through. Ok ends it, which is why
    // the number of calls taken afterwards must be the same a minute later.
    press("Ok");
    EXPECT_TRUE(phone.shows("LOGIN"));
    EXPECT_TRUE(phone.shows(PLAYER)) << "the remembered login is filled in";
    const std::size_t checks = network.callsOf(SESSION_CHECK).size();
    clock.advance(1min);
    EXPECT_EQ(network.callsOf(SESSION_CHECK).size(), checks) << "the player has given it up";

    local.isRefusing = false;
    logIn(PLAYER, "rummy123");
    clock.advance(1s);
    EXPECT_TRUE(appModel.isValidSession);
    EXPECT_FALSE(phone.shows("LOGIN"));
}

TEST_F(ServerTrouble, AnEmptyListOfRunningTablesLeavesAWatcherAtTheTable) {
    enterLobby();
    watchTable();
    waitUntil([this] { return isAtTable(); }, 5s);
    // Told again whose the lobby connection is, the server names the player's running tables: none.
    const std::size_t lists = local.sent("active_tables").size();
    local.drop(Channel::Lobby);
    // Waits for one list more than there were before the drop, since a list sent earlier would end
    // the wait at once.
    waitUntil([&] { return local.sent("active_tables").size() > lists; }, 30s);
    // Makes sure that the list really was empty; with a table in it, the checks below would prove
    // nothing about this case.
    EXPECT_EQ(local.sent("active_tables").back(), core::Json({{"active_tables", core::Json::array()}}));
    clock.advance(1s);
    EXPECT_TRUE(isAtTable());
    EXPECT_TRUE(core::GameProps::isLandscape());
    EXPECT_FALSE(phone.shows("JOIN"));
}

} // namespace
} // namespace rummy::test
