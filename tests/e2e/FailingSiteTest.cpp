/*
 * Makes chosen methods and paths of the local server's site fail or answer late, and checks what
 * the client then asks for, believes and shows. A trouble is set by name and holds until it is
 * erased or cleared, so the moment of setting it decides which steps still succeed. Requests are
 * counted as the server received them, on the test's clock. The tests cover the session check, two
 * accounts in a row, a gateway answering in the server's place, and refused connections.
 */
#include "tournament/TournamentTest.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using devserver::Channel;
using devserver::WebTrouble;
using Answer = WebTrouble::Answer;
using platform::Seconds;

constexpr const char* SESSION_CHECK = "authentication.get_session_details";
constexpr const char* DISCOVERY = "/socket.io/1/";
constexpr const char* PROBE = "/logs/latency-test.png";
constexpr const char* LOG_UPLOAD = "/logs/log.php";
constexpr const char* UNREACHABLE =
    "Problem while connecting to server.. Please check your internet connection!";
constexpr const char* REGISTERED = "Congratulations for registering to JT101-1(ID). You have 1000 T. Chips";
constexpr const char* RECONNECTING = "Reconnecting to game server. Please wait..";

/// Every remote method that a player's touches or the client's polls reach in the lobby.
constexpr std::array METHODS{"tournament.register",
                             "tournament.unregister",
                             "wallet.get_balance",
                             SESSION_CHECK,
                             "profile.check_profile_completeness",
                             "lobby.set_favorite",
                             "promotion.use",
                             "support.raise_ticket",
                             "authentication.logout"};

/// The local server's site failing in the ways that gateways, rate limiters and servers under load fail,
/// counted on the wire.
class FailingSite : public TournamentTest {
public:
    // The name is a remote method or a path. A second trouble for the same name replaces the
    // first.
    void troubleWith(const std::string& name, WebTrouble trouble) { local.house.webTrouble[name] = trouble; }

    // Counts from the server's start, so a test that wants a period must subtract an earlier
    // count.
    std::size_t heard(std::string_view name) const { return local.received(name).size(); }

    /// How many of each that minute brought, minute by minute.
    std::vector<std::vector<std::size_t>> countEachMinute(int minutes, std::vector<std::string_view> names) {
        // The outer index is the name's place in the list, the inner one the minute: counts[1][0]
        // is the second name's first minute.
        std::vector<std::vector<std::size_t>> counts(names.size());
        // Serves only to name the recorded property. A test that counts the same name twice would
        // otherwise overwrite its first record, as GoogleTest keeps one value for each key.
        const auto start = std::chrono::round<std::chrono::seconds>(clock.elapsed()).count();
        for (int minute = 0; minute < minutes; ++minute) {
            std::vector<std::size_t> before;
            for (const std::string_view name : names)
                before.push_back(heard(name));
            clock.advance(1min);
            for (std::size_t index = 0; index < names.size(); ++index)
                counts[index].push_back(heard(names[index]) - before[index]);
        }
        for (std::size_t index = 0; index < names.size(); ++index)
            RecordProperty(fmt::format("{} a minute from {} s", names[index], start),
                           testing::PrintToString(counts[index]));
        return counts;
    }

    // Returns once the login screen is back, so it needs a site that answers the logout. A test of
    // a failing logout has to press the buttons itself.
    void logOut() {
        press("menu");
        press("Logout");
        press("Yes");
        waitUntil([this] { return phone.shows("LOGIN"); }, 1min);
    }
};

struct SessionTrouble {
    std::string name;
    WebTrouble trouble;
};

class FailingSessionMethod : public FailingSite, public testing::WithParamInterface<SessionTrouble> {};

TEST_P(FailingSessionMethod, IsCheckedAFewTimesAMinuteWhileLoggedInAndNeverAfterTheLogout) {
    start();
    // Only the session check is troubled, so the login before it and the logout at the end still
    // get their answers.
    troubleWith(SESSION_CHECK, GetParam().trouble);
    logIn(PLAYER, "rummy123");
    waitUntil([this] { return !phone.shows("LOGIN"); }, 30s);
    // A call that never ends is given up after 30 s, and the poll sends no other while one is on its way.
    const std::size_t fewest = GetParam().trouble.answer == Answer::Silence ? 1 : 3;
    const auto loggedIn = countEachMinute(10, {SESSION_CHECK});
    // Where the trouble is an answer of some kind, both bounds are 3 and the pace is exact.
    // Silence may bring it down to 1.
    for (const std::size_t checks : loggedIn.front()) {
        EXPECT_GE(checks, fewest);
        EXPECT_LE(checks, 3U);
    }
    EXPECT_TRUE(appModel.isValidSession) << "a failure says nothing of the session";
    EXPECT_FALSE(phone.shows("LOGIN"));

    logOut();
    // Counting starts after the login screen is back, so a single check in these ten minutes means
    // that the poll outlived the session.
    EXPECT_THAT(countEachMinute(10, {SESSION_CHECK}).front(), testing::Each(0U));
}

// The names become test names, so they must be unique and without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(, FailingSessionMethod,
                         testing::Values(SessionTrouble{"BadGatewayPage", {Answer::BadGateway}},
                                         SessionTrouble{"GatewayJson", {Answer::GatewayJson, 503}},
                                         SessionTrouble{"ErrorObject", {Answer::ServerError}},
                                         SessionTrouble{"Silence", {Answer::Silence}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FailingSite, AGatewaysJsonLetsNoRememberedSessionIn) {
    enterLobby();
    // Set after the first entry, which has to succeed for the phone to have a session to remember.
    troubleWith(SESSION_CHECK, {Answer::GatewayJson, 503});
    // The next start on the same phone.
    start();
    clock.advance(10s);
    EXPECT_TRUE(phone.shows(UNREACHABLE));
    EXPECT_FALSE(appModel.isValidSession);
    EXPECT_THAT(local.received("client_ready"), testing::SizeIs(1)) << "only the first run's";
}

TEST_F(FailingSite, NothingThatWasAskedForOneAccountReachesTheNext) {
    devserver::Account& ravi = local.house.accounts.add("ravi", "rummy123");
    // An unusual amount, so that the wallet seen after the second login can be told from A's.
    ravi.wallet[devserver::CASH] = 777 * devserver::WHOLE;
    enterLobby();
    // All but the logout, which must end A's session first.
    for (const char* method : METHODS)
        troubleWith(method, {.delay = 20s});
    local.house.webTrouble.erase("authentication.logout");
    openPanel();
    // This request is still waiting for its answer when A logs out.
    press("Register");
    press("Close");
    logOut();

    logIn("ravi", "rummy123");
    waitUntil([this] { return !phone.shows("LOGIN"); }, 10s);
    local.house.webTrouble.clear();
    openPanel();
    // Outlasts the 20 s delay, so A's late answers fall due while B is looking at the same panel.
    clock.advance(40s);
    EXPECT_FALSE(phone.shows(REGISTERED));
    EXPECT_TRUE(appModel.isValidSession);
    ASSERT_TRUE(session.walletVO);
    EXPECT_EQ(core::numberAt(session.walletVO->info, "Cash_INR"), 777) << "B's own wallet";
    // Proves that A's request did reach the server. Without this, the missing notice could simply
    // mean that nothing was asked.
    EXPECT_NE(round().find(demo()), nullptr) << "the server has registered A";
    EXPECT_EQ(round().find(ravi), nullptr);
    EXPECT_FALSE(core::flagAt(*appModel.getTourneyObject(devserver::FREE_TOURNAMENT, 1), "registered"));
    EXPECT_TRUE(phone.shows("Register"));
    EXPECT_FALSE(phone.shows("Unregister"));
}

TEST_F(FailingSite, ALoginsLobbyConnectionEndsWithItAndTheNextLoginHasItsOwn) {
    devserver::Account& ravi = local.house.accounts.add("ravi", "rummy123");
    enterLobby();
    ASSERT_EQ(local.connections(Channel::Lobby).size(), 1U);
    logOut();
    // Gives a reconnect timer left over from the first login time to show itself.
    clock.advance(1min);
    EXPECT_THAT(local.connections(Channel::Lobby), testing::IsEmpty()) << "and none is tried again";

    logIn("ravi", "rummy123");
    waitUntil([this] { return !phone.shows("LOGIN"); }, 10s);
    const auto lobbies = local.connections(Channel::Lobby);
    // Stops the test here if there is none, since the next line reads the first entry.
    ASSERT_EQ(lobbies.size(), 1U);
    // Compares addresses: the connection must belong to the very account added above, not just to
    // one with equal data.
    EXPECT_EQ(lobbies[0]->account, &ravi);
    EXPECT_THAT(local.received("session_id"), testing::SizeIs(2)) << "one for each connection";
}

struct GatewayCase {
    int status;
    std::string skin;
    platform::Size screen;
};

class GatewayAnswer : public FailingSite, public testing::WithParamInterface<GatewayCase> {};

/// A gateway's or rate limiter's JSON is no answer of the server's: nothing that the server did not do is
/// confirmed.
TEST_P(GatewayAnswer, ConfirmsNothingAndTellsThePlayerThatTheServerWasNotReached) {
    const auto& [status, skin, screen] = GetParam();
    enterLobby({.skin = skin, .screen = screen});
    // Set once the lobby is up, so that entering it is not affected.
    for (const char* method : METHODS)
        troubleWith(method, {Answer::GatewayJson, status});

    openPanel();
    press("Register");
    EXPECT_TRUE(phone.shows(UNREACHABLE));
    EXPECT_FALSE(phone.shows(REGISTERED));
    // The notice must fit on each skin and screen size of the cases.
    EXPECT_THAT(phone.truncatedTexts(), testing::IsEmpty());
    phone.screenshot(
        fmt::format("tournament-register-{}-{}-{}x{}", status, skin, screen.width, screen.height));
    // The gateway answered in the server's place, so the server has no registration, and the
    // button below must agree with it.
    EXPECT_EQ(round().find(demo()), nullptr);
    press("Ok");
    EXPECT_TRUE(phone.shows("Register"));
    EXPECT_FALSE(phone.shows("Unregister"));
    press("Close");

    // Long enough for several failed session checks: about six, at three a minute.
    clock.advance(2min);
    EXPECT_TRUE(appModel.isValidSession) << "the session check says nothing";
    // A logout that the server has not confirmed leaves the session as it is, and may be asked for again.
    press("menu");
    press("Logout");
    press("Yes");
    clock.advance(5s);
    EXPECT_FALSE(phone.shows("LOGIN"));
    EXPECT_TRUE(appModel.isValidSession);
    phone.screenshot(fmt::format("logout-unanswered-{}-{}-{}x{}", status, skin, screen.width, screen.height));
    // The site answers again, and the same menu path must now lead out. This also shows that the
    // unanswered try left the menu usable.
    local.house.webTrouble.clear();
    logOut();
    EXPECT_FALSE(appModel.isValidSession);
}

// The status alone names the test, so each case needs a status of its own.
INSTANTIATE_TEST_SUITE_P(, GatewayAnswer,
                         testing::Values(GatewayCase{502, "fenwa", {640, 960}},
                                         GatewayCase{503, "orbel", {1080, 2340}},
                                         GatewayCase{429, "kesto", {640, 960}}),
                         [](const auto& info) { return std::to_string(info.param.status); });

/// The game server turns every table and lobby connection away, while the rest of the site answers.
TEST_F(FailingSite, ARefusedTableAndLobbyAreTriedLessAndLessOftenAndTheSeatComesBackWithinHalfAMinute) {
    startGame();
    // Set before the drops, or the client could be back before the refusals begin.
    troubleWith(DISCOVERY, {Answer::BadGateway});
    local.drop(Channel::Table);
    local.drop(Channel::Lobby);
    waitUntil([this] { return phone.shows(RECONNECTING); }, 10s);

    const auto counts = countEachMinute(5, {DISCOVERY, PROBE, LOG_UPLOAD});
    const auto &attempts = counts[0], &probes = counts[1], &uploads = counts[2];
    // Two connections: at first about once a second each, then at most once every 30 s each.
    EXPECT_LE(attempts[0], 22U);
    for (int minute = 1; minute < 5; ++minute) {
        // Waits of at most 30 s give each connection two attempts a minute, so four for both. Six
        // leaves room for three each, as the waits may be somewhat shorter.
        EXPECT_GE(attempts[minute], 4U);
        EXPECT_LE(attempts[minute], 6U);
        EXPECT_LE(probes[minute], attempts[minute]);
    }
    for (const std::size_t count : uploads)
        EXPECT_LE(count, 3U);
    EXPECT_TRUE(phone.shows(RECONNECTING)) << "the notice stays while the server is away";
    phone.screenshot("refused-connections-after-five-minutes");
    EXPECT_TRUE(isAtTable());

    local.house.webTrouble.clear();
    const Seconds since = clock.elapsed();
    // Waits longer than the 32 s allowed below, so a return that is a little late is still
    // measured and recorded.
    waitUntil([this] { return !phone.shows(RECONNECTING); }, 40s);
    RecordProperty("seat back after", testing::PrintToString((clock.elapsed() - since).count()));
    EXPECT_LE(clock.elapsed() - since, 32s);
    EXPECT_TRUE(isAtTable());
    // The hand is compared a little after the notice has gone, which leaves time for the table's
    // state to arrive and be drawn.
    clock.advance(3s);
    expectServersHand();
}

} // namespace
} // namespace rummy::test
