/*
 * Checks single views more closely than a walk through the client would: the problem report, the
 * buttons of the title bar and the fit of texts on several phones. The first two tests fetch the
 * view from the router and set its state directly, then press its buttons and follow the calls or
 * events that result. The last one visits the login forms and the about page in each setup,
 * looking for cut-off texts and saving pictures.
 */
#include "model/events/AppUIEvent.h"
#include "screens/ScreensTest.h"
#include "screens/views/AppTitleBar.h"
#include "screens/views/QVReportProbComp.h"

namespace rummy::test {
namespace {

using model::AppUIEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class ViewsTest : public ScreensTest {
public:
    void turnToLandscape() { pickFromMenu("orientation"); }
};

TEST_F(ViewsTest, AProblemIsReportedOnceForEachGameAndAgainAfterARefusal) {
    constexpr const char* TICKET = "support.raise_ticket";
    startInLobby({.screen = {1080, 2340}});
    giveTable(lobbyRow("101", 6), "7001");
    pickFromMenu("reportaproblem");
    auto& form = view<screens::QVReportProbComp>();
    // Table, round and game end up in the ticket's message, so 7001, 12 and 3 become "Table ID:
    // 7001 Round ID: 12 Game ID: 3".
    const auto report = [&](int gameId, const std::string& description) {
        form.update("7001", 12, gameId);
        form.show();
        fill({description});
        press("Yes");
    };

    report(3, "");
    EXPECT_TRUE(phone.shows("Please enter the description of the problem to assist you better."));
    // The input and the caption are placed separately, so their positions are compared on the
    // stage, within 30 points.
    const platform::Rect input = inputs().at(0)->bounds();
    const platform::Rect caption = phone.find("Problem Description:").boundsIn(phone.stage());
    EXPECT_GT(caption.width, caption.height) << "the form stands upright, as its input does";
    EXPECT_NEAR(input.y, caption.bottom(), 30);
    EXPECT_NEAR(input.x, caption.x, 30);

    network.refuseCall(TICKET, {{"message", "busy"}});
    report(3, "Stuck");
    EXPECT_TRUE(phone.shows("Problem description has not been reached to us. Please send Again."));
    phone.screenshot("report-problem");

    network.answerCall(TICKET, {{"status", true}});
    // Sends the same form again without filling it in: after a refusal the text is still there,
    // and the game does not count as reported.
    press("Yes");
    const auto params = network.callsOf(TICKET).at(1).params();
    EXPECT_EQ(params.at(2), "game_error");
    EXPECT_EQ(params.at(3), "RAVozevo : Table ID: 7001 Round ID: 12 Game ID: 3 Message: Stuck");
    EXPECT_TRUE(phone.shows("Thank you for contacting us, we will get back to you shortly"));
    press("Ok");

    report(3, "Still stuck");
    EXPECT_TRUE(phone.shows("Already raised a ticket on this game"));
    report(4, " ");
    // The refused call, its repeat and the one for game 4. The empty text and the second report on
    // game 3 sent nothing, while a single space counts as a description.
    EXPECT_EQ(network.callsOf(TICKET).size(), 3U);
}

TEST_F(ViewsTest, EachTitleButtonRaisesItsId) {
    startInLobby({.screen = {1080, 2340}});
    turnToLandscape();
    auto& bar = view<screens::AppTitleBar>();
    bar.setVisible(true);
    bar.bringToFront();
    std::vector<int> ids;
    owner.listen(bar, AppUIEvent::TITLE_BUTTON_CLICKED, [&](int id) { ids.push_back(id); });

    // Outside a game this button raises nothing; the same press is counted further down, once the
    // bar is set for a game.
    press("leavetable");
    EXPECT_THAT(ids, IsEmpty());
    bar.setIsGame(true);
    bar.updateGameNavigation(0);
    for (const char* entry : {"soundOn", "scoreboard", "Lasthand"}) {
        // Choosing an entry closes the row, so it is opened anew for each one and given a second
        // to settle.
        press("sortMenu");
        clock.advance(1s);
        const double middle = phone.stage().screenHeight() / 2;
        EXPECT_LT(phone.centerOf(phone.find("Lasthand")).y, middle)
            << "the row is centred on the turned canvas";
        EXPECT_GT(phone.centerOf(phone.find("signalOn")).y, middle);
        phone.screenshot("title-bar");
        press(entry);
        EXPECT_FALSE(phone.shows(entry));
    }
    for (const char* button : {"leavetable", "refresh", "gameNavigationIcon", "menu"})
        press(button);
    // Three ids from the row, then four from the bar, in the order pressed: "soundOn" gives 2 and
    // "menu" gives 1. Opening the row adds none.
    EXPECT_THAT(ids, ElementsAre(2, 5, 7, 3, 6, 8, 1));
}

class LooksTest : public ScreensTest, public testing::WithParamInterface<ClientSetup> {};

TEST_P(LooksTest, EveryTextFits) {
    const ClientSetup& setup = GetParam();
    const auto look = [&](const std::string& name) {
        EXPECT_THAT(phone.truncatedTexts(), IsEmpty()) << name;
        // The width is enough to tell the pictures apart, because each skin is tried on one screen
        // only.
        phone.screenshot(fmt::format("{}-{}-{}", name, setup.skin, setup.screen.width));
    };
    // The first login has to fail, so that the form can be seen after a failure and its other
    // pages visited.
    network.route("/account/login", Reply::fail());
    start(setup);
    look("login");
    signIn();
    fill({ALIAS, PASSWORD});
    look("login-failed");

    press("register");
    look("registration");
    press("Register");
    look("registration-alert");
    // The first "Close" is for the alert and the second for the registration form beneath it.
    press("Close");
    press("Close");
    press("Forgot?");
    phone.type("asha@example.in");
    look("forgot-password");
    press("Close");

    answerLogin(acceptedLogin());
    // The name and password filled in after the failed login are still in the form.
    press("LOGIN");
    pickFromMenu("aboutus");
    EXPECT_TRUE(phone.shows("App Version : 1.0.0"));
    look("about");
    press("Close");
    EXPECT_FALSE(phone.shows("About us"));
}

INSTANTIATE_TEST_SUITE_P(Phones, LooksTest,
                         testing::Values(ClientSetup{"fenwa", {640, 960}}, ClientSetup{"orbel", {1080, 2340}},
                                         ClientSetup{"kesto", {768, 1024}}));

} // namespace
} // namespace rummy::test
