/*
 * Checks the ways into the lobby, by a typed login, as a guest or with a remembered session, and
 * how the location check can bar them. A test usually scripts the replies and the device's
 * position first, then starts the app, presses buttons and moves the clock, and finally compares
 * the screen with the requests that were recorded. A scripted reply stays in force until another
 * replaces it. Calling start again acts as a relaunch that keeps the stored files, so tests that
 * need a fresh login in each round delete userdata.xml.
 */
#include "model/events/AppControlEvent.h"
#include "platform/storage/Files.h"
#include "screens/ScreensTest.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* LOGIN_POST = "/account/login";
constexpr const char* SESSION_CHECK = "authentication.get_session_details";
constexpr const char* VALIDATING = "Validating Credentials. Please wait.. ";
constexpr const char* TURN_ON_LOCATION = "To Continue, Please turn on location service in your device.";
constexpr const char* IN_TELANGANA = "Your Geo-location has been detected in Telangana.";
constexpr const char* LOCATING = "Validating your location. Please wait...";

class LoginTest : public ScreensTest {
public:
    // Only the code varies. The tests below expect the client to choose its text or its next step
    // by that code.
    void refuseWith(const std::string& code) { answerLogin({{"error", "refused"}, {"error_code", code}}); }
    // Counts posts as they are sent, so repeated and unanswered ones are included.
    std::size_t loginPosts() const { return network.requestsTo(LOGIN_POST).size(); }
};

TEST_F(LoginTest, TheTypedLoginIsPostedAndLeadsToTheLobby) {
    start({.screen = {1080, 2340}});
    // Gives the location check time to finish, since the postal code and the address in the form
    // come from it.
    clock.advance(1s);
    // The spaces around the name are deliberate: it must be posted exactly as typed.
    fill({" asha ", PASSWORD});
    phone.pressEnter();
    clock.advance(10ms);

    const std::map<std::string, std::string> form{{"username", " asha "},
                                                  {"password", PASSWORD},
                                                  {"channel", "mobile_apk"},
                                                  {"postalcode", "560001"},
                                                  {"formattedaddress", "1 Lake Road, Karnataka"}};
    ASSERT_EQ(loginPosts(), 1U);
    auto posted = network.requestsTo(LOGIN_POST)[0].form();
    // Everything else is compared as a whole map, so a missing field and an extra one both fail.
    posted.erase("nocache");
    EXPECT_EQ(posted, form);
    EXPECT_FALSE(showsLogin());
    EXPECT_THAT(inputs(), IsEmpty());
    EXPECT_FALSE(phone.shows("Validating session. Please wait.."));
}

TEST_F(LoginTest, AnIncompleteFormSendsNothing) {
    start();
    for (const auto& typed : {std::vector<std::string>{"", ""}, {"asha", ""}, {"", "secret"}}) {
        fill(typed);
        press("LOGIN");
        EXPECT_TRUE(phone.shows("please enter valid account details."));
        EXPECT_EQ(entries(), typed);
    }
    EXPECT_EQ(loginPosts(), 0U);
}

TEST_F(LoginTest, AFailedLoginSaysWhyAndCanBeTriedAgain) {
    constexpr const char* UNREACHABLE =
        "Problem while connecting to server.. Please check your internet connection!";
    const std::vector<std::string> typed{ALIAS, PASSWORD};
    // A refused password empties both fields, while a lost connection or an error page from a
    // gateway leaves them as typed, so that the player can simply try again.
    const std::tuple<Reply, const char*, std::vector<std::string>> cases[]{
        {{.body = R"({"error":"no","error_code":"wrong_password"})"},
         "Please enter valid account details.",
         {"", ""}},
        {Reply::fail(), UNREACHABLE, typed},
        {{"<html><title>502 Bad Gateway</title></html>", 502}, UNREACHABLE, typed},
    };
    // Started once for all the cases: each attempt follows the failure before it on the same
    // screen.
    start();
    for (const auto& [reply, text, entered] : cases) {
        network.route(LOGIN_POST, reply);
        signIn();
        EXPECT_TRUE(phone.shows(text));
        EXPECT_EQ(entries(), entered);
        // The prompt shows exactly when the name field is empty.
        EXPECT_EQ(phone.shows("Username/Email/Mobile"), entered.front().empty());
    }
    answerLogin(acceptedLogin());
    signIn();
    EXPECT_FALSE(showsLogin());
}

TEST_F(LoginTest, WhileALoginIsUnansweredTheScreenWaitsAndThePostIsRepeated) {
    network.route(LOGIN_POST, Reply::stall());
    start();
    signIn();
    // None of these may act during the wait: no second post, no guest registration and no other
    // page.
    for (const char* button : {"LOGIN", "guest", "register", "Forgot?"})
        press(button);
    EXPECT_TRUE(phone.shows(VALIDATING));
    EXPECT_FALSE(phone.shows("Close"));
    EXPECT_FALSE(phone.showsTextWith(PASSWORD));
    EXPECT_THAT(inputs(), IsEmpty());
    EXPECT_THAT(network.callsOf("registration.register"), IsEmpty());
    EXPECT_EQ(loginPosts(), 1U);

    // This reply serves the next post only; the first one stays unanswered.
    answerLogin(acceptedLogin());
    // The presses since the post took about 50 ms, so the repeat has to fall between roughly 29.05
    // s and 30.05 s after it.
    clock.advance(29s);
    EXPECT_EQ(loginPosts(), 1U) << "not while the first is on its way";
    clock.advance(1s);
    EXPECT_EQ(loginPosts(), 2U);
    EXPECT_FALSE(showsLogin());
}

TEST_F(LoginTest, ABlockedPlayerCanOnlyLeave) {
    const std::pair<const char*, const char*> cases[]{
        {"invalid_jurisdiction", "Game play on FENWA Rummy from this location is restricted"},
        {"telangana_blocked_player", "identified from Telangana and hence blocked"},
        {"inactive_blocked_player", "inactivity for more than 1 year"},
        {"incomplete_blocked_profile", "Incomplete location details"},
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        refuseWith(code);
        start();
        signIn();
        EXPECT_TRUE(phone.showsTextWith(text));
        EXPECT_THAT(inputs(), IsEmpty());
        press("Ok");
        // Reads the flag and clears it, so the next case has to make the app exit by itself.
        EXPECT_TRUE(std::exchange(device.hasExited, false));
    }
}

TEST_F(LoginTest, AGuestGetsInOrGetsTheButtonsBack) {
    // After a refusal the two fields are back, and the same button can be pressed again.
    network.refuseCall("registration.register", {{"message", "closed"}});
    start();
    press("guest");
    EXPECT_EQ(inputs().size(), 2U);

    network.answerCall("registration.register", {{"username", "hb_7"}});
    answerLogin(acceptedLogin({{"username", "hb_7"}}));
    press("guest");
    EXPECT_FALSE(showsLogin());
    EXPECT_THAT(inputs(), IsEmpty());
    // The registration's answer gives only a name, so the password is one that the client made up:
    // eight lower-case letters or digits.
    EXPECT_THAT(network.requestsTo(LOGIN_POST).at(0).form().at("password"),
                testing::MatchesRegex("[a-z0-9]{8}"));

    pickFromMenu("cashier");
    EXPECT_TRUE(phone.shows("Please register before making any deposit"));
}

TEST_F(LoginTest, ARestartNeedsNoLoginUntilTheServerEndsTheSession) {
    start();
    signIn();
    // A relaunch with the session remembered. The count of posts stays at one, and the lobby is
    // connected without the form.
    start();
    EXPECT_EQ(loginPosts(), 1U);
    EXPECT_FALSE(showsLogin());
    EXPECT_TRUE(lobby().isConnected());

    pickFromMenu("cashier");
    // An account id of 0 tells the client that the session is over. It learns this at the next
    // check, within 20 s, even with the cashier page open.
    network.answerCall(SESSION_CHECK, {{"account_id", 0}});
    clock.advance(20s);
    EXPECT_TRUE(showsLogin());
    EXPECT_FALSE(phone.shows("Close")) << "the page would hide the login screen";
    // Nothing was typed since the relaunch, so the password was kept in storage. The loop below
    // checks that no stored file holds it in readable form.
    EXPECT_THAT(entries(), ElementsAre(ALIAS, PASSWORD));

    EXPECT_FALSE(hasLogged(PASSWORD));
    EXPECT_FALSE(hasLogged(SESSION_ID));
    for (const auto& file : std::filesystem::recursive_directory_iterator(storage.storageDirectory())) {
        // The iterator yields directories too, and those have no content to read.
        if (file.is_regular_file()) {
            EXPECT_THAT(platform::readFile(file.path()).bytes, Not(HasSubstr(PASSWORD))) << file.path();
        }
    }
}

TEST_F(LoginTest, AfterALogoutLobbyDataLeavesTheLoginScreenInPlace) {
    startInLobby();
    pickFromMenu("logout");
    press("No");
    EXPECT_THAT(network.callsOf("authentication.logout"), IsEmpty());

    pickFromMenu("logout");
    press("Yes");
    // Lobby data that arrives after the logout must not bring the lobby back over the login
    // screen.
    controller().dispatch(model::AppControlEvent::HANDLE_FULL_LOBBYDATA);
    clock.advance();
    EXPECT_EQ(network.callsOf("authentication.logout").size(), 1U);
    EXPECT_TRUE(showsLogin());
    EXPECT_EQ(inputs().size(), 2U);
}

TEST_F(LoginTest, ALoginThatNeedsTheLocationCanBeRepeatedHoweverTheCheckEnds) {
    refuseWith("geolocation_required");
    start();
    // The first round finds the place and the second meets a failing geocoder. Both give the form
    // back with its entries, and neither posts again by itself, which makes two posts in all.
    for (const bool isGeocoderDown : {false, true}) {
        if (isGeocoderDown)
            network.route("/maps/", Reply::fail());
        signIn();
        clock.advance(1s);
        EXPECT_FALSE(phone.shows(VALIDATING));
        EXPECT_THAT(entries(), ElementsAre(ALIAS, PASSWORD));
    }
    EXPECT_EQ(loginPosts(), 2U);
}

TEST_F(LoginTest, OnlyABlockedStateIsNamedAsOne) {
    // A located Telangana is named as such, while an answer that cannot be read as an address
    // leads only to the request to turn the location on.
    const std::pair<std::function<void()>, const char*> cases[]{
        {[&] { locateIn("Telangana"); }, IN_TELANGANA},
        {[&] { network.route("/maps/", Reply{.body = "<html>"}); }, TURN_ON_LOCATION},
    };
    expectException("no address components");
    // The login itself succeeds here, and the answer asks for the location afterwards.
    answerLogin(acceptedLogin({{"ask_geolocation", true}}));
    for (const auto& [arrange, text] : cases) {
        arrange();
        start();
        signIn();
        press("Ok");
        clock.advance(1s);
        EXPECT_TRUE(phone.showsTextWith(text));

        // Leaves only the requests of this round's "Close" to be counted.
        network.clearRequests();
        press("Close");
        EXPECT_EQ(network.callsOf("authentication.logout").size(), 1U);
        clock.advance(2s);
        EXPECT_TRUE(showsLogin());
        EXPECT_EQ(inputs().size(), 2U);
        // Without this the next case would start with what this one stored instead of a fresh
        // login.
        std::filesystem::remove(storage.storageDirectory() / "userdata.xml");
    }
}

TEST_F(LoginTest, ABlockedStateFoundBeforeTheLoginStillBarsPlay) {
    locateIn("Telangana");
    start();
    // The place is known before the player signs in, so the block has to be remembered until then.
    clock.advance(2s);
    signIn();
    EXPECT_TRUE(phone.showsTextWith(IN_TELANGANA));

    // A remembered session posts no address that the server could refuse.
    network.routeCall(SESSION_CHECK, {.body = R"({"result":{"account_id":101}})", .delay = 3s});
    start();
    clock.advance(4s);
    EXPECT_TRUE(phone.showsTextWith(IN_TELANGANA));
}

TEST_F(LoginTest, OnlyAnAnsweredLogoutEndsTheBlockedStateAlert) {
    locateIn("Telangana");
    // In the play-chip build a session check could bring up the premium offer; the 21 s below
    // include one.
    startInLobby({.appType = "chip"});
    clock.advance(21s);
    // The part before the plus sign is the message and the part after it the code.
    lobby().sendError("Something else+code");
    EXPECT_TRUE(phone.showsTextWith(IN_TELANGANA)) << "neither the premium offer nor an error replaces it";

    // A logout that fails and one that is never answered both leave the alert in place, so "Close"
    // can be pressed again.
    for (const Reply& failure : {Reply::fail(), Reply::stall()}) {
        network.routeCall("authentication.logout", failure);
        press("Close");
        EXPECT_TRUE(phone.showsTextWith(IN_TELANGANA));
    }
    network.answerCall("authentication.logout", {{"status", true}});
    press("Close");
    EXPECT_FALSE(phone.showsTextWith(IN_TELANGANA));
    EXPECT_EQ(inputs().size(), 2U);
}

TEST_F(LoginTest, WithTheLocationOffARefusedLogoutIsNoWayIn) {
    // A refusal is an answer too, but it must not clear the location notice for good: signing in
    // brings it back.
    network.refuseCall("authentication.logout", {{"message", "no session"}});
    device.setLocationMuted(true);
    start();
    press("Close");
    signIn();
    EXPECT_TRUE(phone.shows(TURN_ON_LOCATION));
}

TEST_F(LoginTest, ASlowFirstFixDoesNotCostTheLogin) {
    // Takes the position away and keeps it for later. The location service stays on, but has no
    // fix to give.
    const auto position = std::exchange(device.position, std::nullopt);
    startInLobby();
    clock.advance(1min);
    EXPECT_FALSE(phone.shows(TURN_ON_LOCATION)) << "updates without a fix decide nothing";
    EXPECT_FALSE(showsLogin());
    device.position = position;
    clock.advance(2s);
    EXPECT_FALSE(phone.shows(TURN_ON_LOCATION));
}

TEST_F(LoginTest, ALoginThatWaitsForAFixSaysSoAndCanBeGivenUp) {
    refuseWith("geolocation_required");
    for (const char* skin : {"fenwa", "orbel", "kesto"}) {
        for (const platform::Size screen : {platform::Size{640, 960}, platform::Size{1080, 2340}}) {
            // Each round starts without a fix. The position has to be put back before the round
            // ends, or the next exchange would save an empty one and the last login would have no
            // place to post.
            const auto position = std::exchange(device.position, std::nullopt);
            start({.skin = skin, .screen = screen});
            signIn();
            clock.advance(1min);
            EXPECT_TRUE(phone.shows(LOCATING)) << skin;
            EXPECT_FALSE(phone.shows(VALIDATING)) << "one wait at a time";
            EXPECT_THAT(inputs(), IsEmpty());
            EXPECT_THAT(phone.truncatedTexts(), IsEmpty()) << skin;
            phone.screenshot(fmt::format("login-awaiting-fix-{}-{}x{}", skin, screen.width, screen.height));

            press("Cancel");
            EXPECT_FALSE(phone.shows(LOCATING));
            EXPECT_FALSE(phone.shows(VALIDATING)) << "nothing is awaited any more";
            EXPECT_THAT(entries(), ElementsAre(ALIAS, PASSWORD));
            device.position = position;
            // Lets the next skin or screen begin at the login form with nothing remembered.
            std::filesystem::remove(storage.storageDirectory() / "userdata.xml");
        }
    }
    // The check has gone on, and the next login gives the place.
    clock.advance(2s);
    answerLogin(acceptedLogin());
    // The fields still hold what was typed before "Cancel", so nothing is filled in again.
    press("LOGIN");
    // The last post is the one that counts: those before it were sent without a fix.
    EXPECT_EQ(network.requestsTo(LOGIN_POST).back().form().at("postalcode"), "560001");
    EXPECT_FALSE(showsLogin());
}

TEST_F(LoginTest, TheLocationNoticeGoesEvenWhenTheCheckHasNoResult) {
    device.setLocationMuted(true);
    start();
    EXPECT_TRUE(phone.shows(TURN_ON_LOCATION));
    EXPECT_THAT(inputs(), IsEmpty());

    // The lookup fails, but only after 5 s. Two seconds in, the notice has given way to the wait;
    // after seven the failure has ended the wait as well.
    network.route("/maps/", Reply{.delay = 5s, .failure = "Connection reset"});
    device.setLocationMuted(false);
    clock.advance(2s);
    EXPECT_FALSE(phone.shows(TURN_ON_LOCATION));
    EXPECT_TRUE(phone.shows(LOCATING));
    EXPECT_THAT(inputs(), IsEmpty());
    phone.screenshot("location-notice");

    clock.advance(5s);
    EXPECT_FALSE(phone.shows(LOCATING));
    EXPECT_EQ(inputs().size(), 2U);
}

} // namespace
} // namespace rummy::test
