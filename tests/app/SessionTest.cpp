/*
 * Runs the client against a simulated network, phone, keyring and clock, and follows a session
 * from login through polling and restart to logout. Calling start() again stands for a restart
 * over the same storage, so what is still known afterwards was read back from userdata.xml or the
 * keyring. Server answers are set up before the step that asks for them, and delayed ones show
 * what happens when an answer outlives its session. Most checks read the shared models, the
 * recorded requests or the texts on the phone.
 */
#include "core/ShellEvent.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "support/ClientTest.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using namespace model;
using core::PushTag;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* SESSION_CHECK = "authentication.get_session_details";
constexpr const char* WALLET = "wallet.get_balance";

class SessionTest : public ClientTest {
public:
    std::filesystem::path userData() const { return storage.storageDirectory() / "userdata.xml"; }

    /// The wallet requests and the session checks that the next span of time brings.
    std::pair<int, int> pollsDuring(platform::Seconds span) {
        // Forgets earlier requests, so the two counts cover this span alone.
        network.clearRequests();
        clock.advance(span);
        return {network.callsOf(WALLET).size(), network.callsOf(SESSION_CHECK).size()};
    }

    void logOut() {
        router().dispatch(AppUIEvent::REQUEST_LOG_OUT);
        clock.advance();
    }
};

TEST_F(SessionTest, ALoginFillsTheModelsOpensTheLobbyAndTagsThePhone) {
    start();
    std::vector<PushTag> tags;
    // Registered before the login, because the tags are sent while it is being handled.
    owner.listen(phone.stage(), core::ShellEvent::BELLWING_TAGS_DATA,
                 [&](const PushTag& tag) { tags.push_back(tag); });
    logIn("asha@example.org");

    EXPECT_EQ(network.requestsTo("/account/login").at(0).form().at("postalcode"), "560001");
    EXPECT_EQ(QVAppModel::alias(), ALIAS);
    EXPECT_EQ(appModel.playersCount, 1234);
    EXPECT_EQ(core::numberAt(session.walletVO.value().info, "Cash_INR"), 2500);
    EXPECT_TRUE(session.loginVO.profile.value().status);
    EXPECT_THAT(lobby().receivedClasses(), ElementsAre("client_ready", "session_id"));
    EXPECT_THAT(tags, ElementsAre(PushTag{"alias", ALIAS}, PushTag{"accountID", ACCOUNT_ID}));
}

TEST_F(SessionTest, ARestartLogsInFromTheRememberedSession) {
    start();
    logIn("a&<b");
    // The login id is stored as typed, with & and < escaped, while UserName comes from the
    // server's reply. The password element stays empty because the password goes to the keyring.
    EXPECT_EQ(
        platform::readFile(userData()).bytes,
        "<data><SessionValue>5e55102d1d</SessionValue><UserName>asha</UserName><AccountId>101</AccountId>"
        "<loginId>a&amp;&lt;b</loginId><password></password></data>");
    using std::filesystem::perms;
    // The file holds a session id that is enough to log in, so nobody but its owner may read it.
    EXPECT_EQ(std::filesystem::status(userData()).permissions(), perms::owner_read | perms::owner_write);
    // Leaves something in the log for the next start, which uploads it once as the last session's
    // data.
    core::Log::LogMessage("before the kill");

    // Cleared so that the missing login request below speaks of the restart and not of the login
    // above.
    network.clearRequests();
    start();
    EXPECT_THAT(network.requestsTo("/account/login"), IsEmpty());
    EXPECT_TRUE(session.loginVO.success);
    EXPECT_TRUE(lobby().isConnected());
    EXPECT_EQ(appModel.storedUName + " " + appModel.storedPwd, "a&<b open-sesame");
    EXPECT_EQ(network.callsOf(WALLET).at(0).params(),
              core::Json({"local-development", SESSION_ID, ACCOUNT_ID}));
    EXPECT_EQ(std::ranges::count_if(network.requestsTo("/logs/log.php"),
                                    [](const SeenRequest& upload) {
                                        return upload.form().at("logtext").starts_with("Last Session Data");
                                    }),
              1);

    EXPECT_FALSE(hasLogged(PASSWORD));
    EXPECT_FALSE(hasLogged(SESSION_ID));
    // Searches every file written under the temporary directory, so a password that leaks into any
    // of them is found, not just one in userdata.xml.
    for (const auto& file : std::filesystem::recursive_directory_iterator(temporary.path()))
        EXPECT_THAT(platform::readFile(file).bytes, testing::Not(HasSubstr(PASSWORD))) << file;
}

TEST_F(SessionTest, AKeyringThatWaitsForThePlayerHoldsUpNeitherTheSessionNorTheLoginScreen) {
    start();
    logIn("asha@example.org");
    // From here the keyring gives no password until unlock(), yet the session id in the file is
    // enough for the check.
    credentials.lock();
    start();
    EXPECT_TRUE(session.loginVO.success) << "the session is checked at once";
    EXPECT_TRUE(lobby().isConnected());

    // A session that has ended shows the login screen at once, and the password fills its field when the
    // keyring answers.
    network.answerCall(SESSION_CHECK, {{"account_id", 0}});
    start();
    EXPECT_TRUE(phone.shows("LOGIN"));
    EXPECT_THAT(entries(), ElementsAre("asha@example.org", ""));
    credentials.unlock();
    clock.advance();
    EXPECT_THAT(entries(), ElementsAre("asha@example.org", PASSWORD));

    // Nor does a late answer replace what the player has typed meanwhile.
    credentials.lock();
    start();
    fill({"asha@example.org", "typed"});
    credentials.unlock();
    clock.advance();
    EXPECT_THAT(entries(), ElementsAre("asha@example.org", "typed"));
}

TEST_F(SessionTest, WithoutRememberMeNeitherLoginNorPasswordIsKept) {
    // A password kept from an earlier login has to be erased as well, so leaving out the new one
    // would not pass.
    credentials.remember("earlier", "secret");
    start();
    appModel.isCheckedRememberMe = false;
    logIn();
    EXPECT_THAT(platform::readFile(userData()).bytes, HasSubstr("<loginId></loginId>"));
    EXPECT_EQ(credentials.password, "");
}

TEST_F(SessionTest, ARememberedSessionThatTheServerRejectsLogsNobodyIn) {
    // writeFile returns a value that is false on success, which is why a step the test depends on
    // is wrapped in ASSERT_FALSE.
    ASSERT_FALSE(platform::writeFile(userData(),
                                     "<data><SessionValue>old</SessionValue><loginId>asha</loginId>"
                                     "<password>from-the-file</password></data>"));
    network.answerCall(SESSION_CHECK, {{"account_id", 0}});
    start();
    EXPECT_FALSE(session.loginVO.success);
    EXPECT_FALSE(lobby().isConnected());
    // A password found in the file is still read, although the login tested above writes that
    // element empty.
    EXPECT_EQ(appModel.storedPwd, "from-the-file");
}

TEST_F(SessionTest, ARememberedSessionThatCannotBeCheckedOffersTheLoginScreen) {
    // An HTML page with status 502 says nothing about the session, so the player gets the
    // connection message first and the login screen after closing it.
    network.routeCall(SESSION_CHECK, {"<html><title>502 Bad Gateway</title></html>", 502});
    for (const char* skin : {"fenwa", "orbel", "kesto"}) {
        for (const platform::Size screen : {platform::Size{640, 960}, platform::Size{1080, 2340}}) {
            // Written before each of the six starts, so every skin and screen size begins with the
            // same remembered session.
            ASSERT_FALSE(platform::writeFile(userData(),
                                             "<data><SessionValue>kept</SessionValue>"
                                             "<UserName>asha</UserName><loginId>asha</loginId></data>"));
            start({.skin = skin, .screen = screen});
            clock.advance(10s);
            EXPECT_TRUE(
                phone.shows("Problem while connecting to server.. Please check your internet connection!"));
            EXPECT_THAT(phone.truncatedTexts(), IsEmpty()) << skin;
            phone.screenshot(fmt::format("session-unreachable-{}-{}x{}", skin, screen.width, screen.height));
            phone.tap("Ok");
            clock.advance();
            EXPECT_TRUE(phone.shows("LOGIN")) << skin;
            EXPECT_FALSE(session.loginVO.success);
        }
    }
}

TEST_F(SessionTest, ThereIsOnePollOfEachKindForAsLongAsTheSessionLasts) {
    network.answerCall("promotion.use", {{"status", true}});
    start();
    logIn();
    // The second login must not add a second set of timers, which would double both counts below.
    logIn();
    // One wallet request a minute falls at 60 and 120 seconds, and one check every 20 seconds
    // falls at 20, 40 and so on up to 140, which gives 2 and 7.
    EXPECT_EQ(pollsDuring(150s), std::pair(2, 7));

    router().dispatch(AppUIEvent::REFILL_PROMO_CHIPS);
    // Without a restart of the minute, the request due 180 seconds after the login would fall into
    // this span and make two. The checks at 160, 180 and 200 seconds go on undisturbed.
    EXPECT_EQ(pollsDuring(59s), std::pair(1, 3)) << "the refill fetches the wallet and restarts its minute";

    logOut();
    EXPECT_FALSE(appModel.isValidSession);
    EXPECT_EQ(pollsDuring(120s), std::pair(0, 0));

    logIn();
    int answers = 0;
    // Listening starts after the login, so answers to earlier checks are not counted.
    owner.listen(controller(), AppControlEvent::HANDLE_SESSION_RESPONSE, [&] { ++answers; });
    network.answerCall(SESSION_CHECK, {{"account_id", 0}});
    // The first check is answered with account 0 and ends the session before the wallet's minute
    // is up, so neither poll runs again.
    EXPECT_EQ(pollsDuring(120s), std::pair(0, 1));
    EXPECT_FALSE(appModel.isValidSession);
    EXPECT_EQ(answers, 1);
}

TEST_F(SessionTest, ACheckThatIsAnsweredAfterTheLogoutDoesNotReviveTheSession) {
    // The answer names a valid account, so taking it after the logout would mark the session as
    // valid again.
    network.routeCall(SESSION_CHECK,
                      {.body = R"({"result":{"account_id":101},"id":"json-rpc"})", .delay = 2s});
    start();
    logIn();
    logOut();
    clock.advance(5s);
    EXPECT_FALSE(appModel.isValidSession);
}

TEST_F(SessionTest, SlowAnswersAboutAnEarlierLoginLeaveTheNextOneAlone) {
    // Either answer would harm the second login if it were accepted: account 0 would end its
    // session, and 9000 would replace its balance of 10.
    network.routeCall(SESSION_CHECK, {.body = R"({"result":{"account_id":0}})", .delay = 5s});
    network.routeCall(WALLET, {.body = R"({"result":{"wallet_balance":{"Cash_INR":9000}}})", .delay = 4s});
    start();
    logIn();
    logOut();

    // Replaces the answers for the second login while those to the first may still be under way.
    network.answerCall(SESSION_CHECK, {{"account_id", 202}});
    network.answerCall(WALLET, {{"wallet_balance", {{"Cash_INR", 10}}}});
    answerLogin(acceptedLogin({{"account_id", 202}, {"session_id", "next"}, {"username", "ravi"}}));
    logIn("ravi");
    // Ten seconds outlast both delays of 5 and 4 seconds, so the late answers have arrived before
    // anything is checked.
    clock.advance(10s);
    EXPECT_TRUE(appModel.isValidSession);
    EXPECT_EQ(core::numberAt(session.walletVO.value().info, "Cash_INR"), 10);
}

TEST_F(SessionTest, ASecondLoginTellsTheOpenLobbyConnectionOnceWhoseItIs) {
    start();
    logIn();
    logOut();
    // Cleared after the logout, so the list below holds what the second login sends over the
    // connection.
    lobby().clearReceived();
    answerLogin(acceptedLogin({{"account_id", 202}, {"session_id", "next"}, {"username", "ravi"}}));
    logIn("ravi");
    // A minute of polling follows, in which a repeated session_id message would show up.
    clock.advance(1min);
    EXPECT_THAT(lobby().receivedClasses(), ElementsAre("client_ready", "session_id"));
    EXPECT_EQ(lobby().received("session_id").at(0).at("session_id"), "next");
}

TEST_F(SessionTest, ALoginReplyWithoutAUsernameKeepsTheTypedOne) {
    answerLogin(acceptedLogin({{"username", nullptr}}));
    start();
    logIn("typed");
    EXPECT_EQ(QVAppModel::alias(), "typed");
    EXPECT_THAT(platform::readFile(userData()).bytes, HasSubstr("<UserName>typed</UserName>"));
}

TEST_F(SessionTest, TheLocalServersAreNotPolled) {
    start();
    core::GameProps::CONNECT_LIVE = false;
    // The reply needs success_flag because a session_id alone is no login while CONNECT_LIVE is
    // off.
    answerLogin(acceptedLogin({{"success_flag", true}}));
    logIn();
    clock.advance(120s);
    EXPECT_TRUE(lobby().isConnected());
    EXPECT_EQ(network.callsOf(WALLET).size() + network.callsOf(SESSION_CHECK).size(), 0U);
}

TEST_F(SessionTest, ABlockedLoginSaysWhyAndEndsTheApp) {
    const std::pair<const char*, const char*> cases[] = {
        {"invalid_jurisdiction", "Game play on ORBEL Rummy from this location"},
        {"telangana_blocked_player", "identified from Telangana"},
        {"inactive_blocked_player", "inactivity for more than 1 year"},
        {"incomplete_blocked_profile", "Incomplete location details"},
    };
    for (const auto& [code, text] : cases) {
        // The device is shared by all cases, so the exit of the previous one has to be forgotten.
        device.hasExited = false;
        answerLogin(acceptedLogin({{"error", "refused"}, {"error_code", code}}));
        // The first expected text contains the name of this skin's game, so the default skin would
        // not do.
        start({.skin = "orbel"});
        logIn();
        EXPECT_TRUE(phone.showsTextWith(text)) << code;
        EXPECT_THAT(phone.truncatedTexts(), IsEmpty());
        phone.screenshot(std::string("login-") + code);
        phone.tap("Ok");
        // The app ends when the message is closed. A refused login also leaves no file behind, so
        // the next start has no session to resume.
        EXPECT_TRUE(device.hasExited) << code;
        EXPECT_FALSE(lobby().isConnected());
        EXPECT_FALSE(platform::pathExists(userData()));
    }
}

TEST_F(SessionTest, ALoginMayAskForTheLocationAndAnnounceABonus) {
    // The amount is shown twice in different forms: with two decimals as 25.00, and after "Rs" as
    // 25. Further down, 25.5 gives 25.50 and 25.5.
    answerLogin(acceptedLogin(json(R"({"ask_geolocation":true,"bonus":[{"amount":{"Bonus_INR":25}}]})")));
    start();
    logIn();
    EXPECT_TRUE(phone.shows(
        "Your account has been credited with Bonus 25.00. Login Everyday & get Rs 25 (Limited period offer.)"));
    phone.tap("Ok");

    // Cleared between the two messages, so the single map request is the one that follows consent
    // to the location check.
    network.clearRequests();
    EXPECT_TRUE(phone.showsTextWith("App will auto detect your Geolocation."));
    phone.tap("Ok");
    clock.advance();
    EXPECT_EQ(network.requestsTo("/maps/").size(), 1U);
    EXPECT_FALSE(phone.shows("Ok"));
    EXPECT_FALSE(device.hasExited);

    answerLogin(acceptedLogin(json(R"({"bonus":[{"amount":{"Bonus_INR":25.5}}]})")));
    logIn();
    EXPECT_TRUE(phone.showsTextWith("with Bonus 25.50. Login Everyday & get Rs 25.5 ("));
}

TEST_F(SessionTest, AGuestLogsInWithTheGrantedAliasAndOnlyThen) {
    const auto playAsGuest = [&] {
        // The event carries the guest's password, and the alias comes from the server's answer to
        // the registration.
        router().dispatch(AppUIEvent::GUEST_REGISTER_REQUEST, "generated");
        clock.advance();
    };
    start();
    // A refused registration grants no alias, so no login may be tried with the generated
    // password.
    network.refuseCall("registration.register", {{"message", "closed"}});
    playAsGuest();
    EXPECT_THAT(network.requestsTo("/account/login"), IsEmpty());

    network.answerCall("registration.register", {{"username", "hb_7"}});
    answerLogin(acceptedLogin({{"username", "hb_7"}}));
    playAsGuest();
    const auto form = network.requestsTo("/account/login").at(0).form();
    EXPECT_EQ(form.at("username") + " " + form.at("password"), "hb_7 generated");
    EXPECT_TRUE(QVAppModel::isGuestUser());
}

} // namespace
} // namespace rummy::test
