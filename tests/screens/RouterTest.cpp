/*
 * Checks how the router leads the player between login, lobby, tables, pages and notices, and what
 * it sends to the server on the way. Tests dispatch the events that views, the network or the
 * shell would raise, or send lobby messages, then read the screen, the shared model and the
 * recorded messages. Much depends on timing and order: late answers after a logout, repeated
 * reports of running tables, and connections that drop for a moment or for longer. Replies are
 * therefore given delays, and the clock is moved in chosen steps.
 */
#include "core/ShellEvent.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "platform/controls/WebView.h"
#include "screens/ScreensTest.h"
#include "screens/views/LobbyConfig.h"
#include "screens/views/LobbyScreen.h"

namespace rummy::test {
namespace {

using core::Json;
using model::AppUIEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PROFILE_CHECK = "profile.check_profile_completeness";

class RouterTest : public ScreensTest {
public:
    // Raises the event from the lobby view itself, so a test can ask for a row that the lobby's
    // list does not hold.
    void askToJoin(const model::Row& row) {
        view<screens::LobbyScreen>().dispatch(AppUIEvent::SEND_JOIN_REQUEST_CLICKED, row);
        clock.advance();
    }

    // The address of the first web view, or an empty string when no page is open.
    std::string openPage() {
        const auto pages = phone.all<platform::WebView>();
        return pages.empty() ? "" : pages.at(0)->url();
    }

    void setOnline(bool isOnline) {
        network.isOnline = isOnline;
        network.dispatch(platform::Network::NETWORK_CHANGE);
        // The model follows the network with a delay, so the clock moves in steps of 10 ms, for 10
        // s at most, until both agree.
        for (int step = 0; step < 1000 && appModel.isConnected != isOnline; ++step)
            clock.advance(10ms);
        ASSERT_EQ(appModel.isConnected, isOnline);
    }
};

TEST_F(RouterTest, AJoinSendsExactlyWhatWasConfirmed) {
    // The amount "80" with the icon "rs" is sent as the number 80 under Cash_INR. The strikes game
    // sends its 0.5 per point under Chips, and its initial wager of 40 is left out.
    const std::pair<const char*, const char*> cases[]{
        {R"({"type":"101","maximum_number_of_players":6,"betIconType":"rs","initial_wager_amount":"80"})",
         R"({"type":"101","maximum_number_of_players":6,"initial_wager_amount":{"Cash_INR":80}})"},
        {R"({"type":"strikes_no_joker","maximum_number_of_players":2,"betIconType":"chip",
             "initial_wager_amount":"40","amount_per_point":"0.5"})",
         R"({"type":"strikes_no_joker","maximum_number_of_players":2,"amount_per_point":{"Chips":0.5}})"},
    };
    startInLobby();
    for (const auto& [fields, config] : cases) {
        lobby().clearReceived();
        const auto row = std::make_shared<Json>(json(fields));
        askToJoin(row);
        press("Cancel");
        EXPECT_THAT(lobby().received("join"), IsEmpty());

        // The row is shared with the dialog and is changed to 9999 while the dialog is open. The
        // join must still carry the amounts that the player saw.
        askToJoin(row);
        (*row)["initial_wager_amount"] = (*row)["amount_per_point"] = 9999;
        press("Confirm");
        EXPECT_THAT(lobby().received("join"), ElementsAre(Json{{"table_config", json(config)}}));

        lobby().sendError("Not enough balance+low_balance");
        EXPECT_TRUE(phone.shows("Not enough balance"));
        press("Ok");
    }
}

TEST_F(RouterTest, OnlyTheToggleOfThisJoinMakesAFavouriteAndItNeverRemovesOne) {
    startInLobby();
    // The favourites have to be known, even if empty, before one can be added to them.
    lobby().send("favorites", {{"favorites", Json::array()}});
    const model::Row row = lobbyRow("101", 6);
    // The second time the row is a favourite already. Pressing the toggle again must neither
    // remove it nor send another request, so a single call is expected at the end.
    for (int time = 0; time < 2; ++time) {
        askToJoin(row);
        press("Add to Favorites");
        press("Confirm");
        router().dispatch(AppUIEvent::HIDE_WAITING_SCREEN);
    }

    const auto favourite = std::make_shared<Json>(*lobbyRow("201", 2));
    (*favourite)["isFromFavorite"] = true;
    // A row from the favourites is joined without "Confirm": it is the third join, after the two
    // confirmed ones.
    askToJoin(favourite);
    EXPECT_EQ(lobby().received("join").size(), 3U);
    EXPECT_EQ(network.callsOf("lobby.set_favorite").size(), 1U);
    EXPECT_THAT(appModel.favoriteTables, testing::Optional(ElementsAre(row)));
}

TEST_F(RouterTest, TheFirstRunningTableIsReopenedOnceForEachLogin) {
    startInLobby();
    std::vector<std::string> reopened;
    owner.listen(router(), AppUIEvent::OPEN_PLAYER_TABLE,
                 [&](const model::RunningTable& table) { reopened.push_back(table.tableID); });
    // Reports two tables under one key. Table 99 is second in each report, so it must not be the
    // one that is reopened.
    const auto report = [&](int tableId) {
        const std::string key = core::textAt(*lobbyRow("101", 6), "hashmap");
        const Json tables{{{"key", key}, {"table_id", tableId}, {"server", 1}},
                          {{"key", key}, {"table_id", 99}, {"server", 1}}};
        lobby().send("active_tables", {{"active_tables", tables}});
    };
    report(1);
    // A second report in the same login reopens nothing. After the new login the first report
    // counts again, which gives "1" and "4".
    report(2);
    pickFromMenu("logout");
    press("Yes");
    EXPECT_FALSE(lobby().isConnected()) << "nothing is heard between the logins";
    logIn();
    report(4);
    EXPECT_THAT(reopened, ElementsAre("1", "4"));
}

TEST_F(RouterTest, ARunningTablesAnswerLeavesTheOpenTableCurrent) {
    startInLobby();
    // This empty answer is the first of the login, so the one below is a later report and must not
    // move the player from table 7 to table 8.
    lobby().send("active_tables", {{"active_tables", Json::array()}});
    giveTable(lobbyRow("101", 6), "7");
    const std::string other = core::textAt(*lobbyRow("201", 2), "hashmap");
    lobby().send("active_tables", {{"active_tables", Json::array({{{"key", other}, {"table_id", 8}}})}});
    EXPECT_EQ(appModel.currentTableKey, core::textAt(*lobbyRow("101", 6), "hashmap"));
}

TEST_F(RouterTest, NothingThatWasUnderWayOutlivesTheSession) {
    // The answer comes after 25 s, when the session check at about 20 s has already ended the
    // session. The 30 s below cover both.
    network.routeCall(PROFILE_CHECK, {.body = R"({"result":{"status":false}})", .delay = 25s});
    startInLobby();
    // The question is left unanswered, so it is one more thing that has to vanish with the
    // session.
    pickFromMenu("logout");
    router().dispatch(AppUIEvent::SEND_JOIN_REQUEST, Json::object());
    network.answerCall("authentication.get_session_details", {{"account_id", 0}});
    clock.advance(30s);
    EXPECT_FALSE(lobby().isConnected()) << "the answer to the join has no way in";

    EXPECT_EQ(inputs().size(), 2U) << "no wait, page or table lies over the login screen";
    EXPECT_FALSE(phone.shows("Do you really want to exit?"));
}

TEST_F(RouterTest, TheProfilePageComesBackUntilItIsCompleteAndTheCashierJustCloses) {
    network.answerCall(PROFILE_CHECK, {{"status", false}});
    startInLobby();
    const std::string profile = std::string("https://localhost/pages/profile/session_id=") + SESSION_ID;
    EXPECT_EQ(openPage(), profile);
    // Closing the page asks for the profile's state again, and as long as the answer is false the
    // page returns.
    press("Close");
    EXPECT_EQ(openPage(), profile);
    network.answerCall(PROFILE_CHECK, {{"status", true}});
    press("Close");
    EXPECT_EQ(openPage(), "");

    // Makes the last check count only what the cashier page causes: closing it must not ask about
    // the profile.
    network.clearRequests();
    pickFromMenu("cashier");
    EXPECT_EQ(openPage(), std::string("https://localhost/pages/cashier/session_id=") + SESSION_ID);
    EXPECT_FALSE(phone.showsTextWith(SESSION_ID));
    phone.screenshot("browser");
    press("Close");
    EXPECT_EQ(openPage(), "");
    EXPECT_THAT(network.callsOf(PROFILE_CHECK), IsEmpty());
    EXPECT_FALSE(hasLogged(SESSION_ID));
}

TEST_F(RouterTest, TheOfflineNoticeComesAfterThreeSecondsAndGoesWithTheConnection) {
    const auto showsNotice = [&] { return phone.showsTextWith("App will resume automatically"); };
    start();
    press("register");
    fill({"meera", "", ""});

    // A short loss must also stop the countdown, or the notice would appear during the 5 s that
    // follow.
    setOnline(false);
    setOnline(true);
    clock.advance(5s);
    EXPECT_FALSE(showsNotice());

    setOnline(false);
    // With the 200 ms below, this checks either side of the three seconds: nothing at 2.9 s, the
    // notice at 3.1 s.
    clock.advance(2900ms);
    EXPECT_FALSE(showsNotice());
    clock.advance(200ms);
    EXPECT_TRUE(showsNotice());
    phone.screenshot("offline-notice");
    EXPECT_THAT(inputs(), IsEmpty());

    setOnline(true);
    EXPECT_FALSE(showsNotice());
    // The inputs were hidden under the notice, and what was typed must survive that.
    EXPECT_THAT(entries(), ElementsAre("meera", "", ""));
}

TEST_F(RouterTest, ThePlayChipBuildOffersThePremiumAppUntilThePlayerAnswers) {
    int downloads = 0;
    startInLobby({.appType = "chip"});
    owner.listen(phone.stage(), core::ShellEvent::NAVIGATE_TO_PREMIUM_APK_PATH, [&] { ++downloads; });
    press("Download");
    // Long enough for another session check, which must not repeat the offer after "Download".
    clock.advance(21s);
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(phone.shows("Download"));
}

TEST_F(RouterTest, NewGameFilesAskForARelaunch) {
    start();
    phone.stage().dispatch(core::ShellEvent::SHOW_EXIT_APP_ALERT);
    clock.advance();
    EXPECT_TRUE(phone.shows("Updates Available, Please relaunch the application"));
    EXPECT_TRUE(phone.shows("Information"));
    EXPECT_THAT(inputs(), IsEmpty());
    press("Ok");
    EXPECT_TRUE(device.hasExited);
}

TEST_F(RouterTest, TheLobbyConfigurationToleratesGapsAndRenamesCashOnIos) {
    core::Global::APP_FOR = "ios";
    // The gaps are deliberate: a sub-tab without a type, a tab without sub-tabs and a sort panel
    // without game types.
    appModel.appConfig = core::Xml::parse(R"(<data><Game><RummyConfig><TabConfig>
        <Tab name="Cash"><SubTab name="A"/><SubTab name="B" type="b"/></Tab><Tab name="cash"/>
        <SortGroups><SortPanel><BetType><SortButton name="Low" value="0" maxValue="500"/></BetType></SortPanel></SortGroups>
        </TabConfig></RummyConfig></Game></data>)");
    screens::readLobbyConfig(appModel);

    // Only the exact name "Cash" is replaced; "cash" in lower case stays.
    EXPECT_EQ(appModel.tabData.at(0).tabName, "Real Chips");
    EXPECT_EQ(appModel.tabData.at(1).tabName, "cash");
    // The sub-tab without a type is left out, but the tab without sub-tabs keeps an empty list, so
    // the lists stay in step with the tabs.
    EXPECT_THAT(appModel.tourneyTabsList, ElementsAre(ElementsAre("b"), IsEmpty()));
    EXPECT_EQ(appModel.sortData.at(0).betTypes.at(0).maxValue, "500");
    EXPECT_THAT(appModel.sortData.at(0).gameTypes, IsEmpty());
}

} // namespace
} // namespace rummy::test
