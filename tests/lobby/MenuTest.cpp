/*
 * Opens the lobby menu and the windows behind it, such as favourites, account, cashier and running
 * tables, and checks what they show and send. Answers to calls are set with network.answerCall
 * before the step that asks for them, and advancing the test clock brings on the regular session
 * check. Several tests change the player, by logout or by an ended session, to see that nothing of
 * the last one remains.
 */
#include "LobbyTest.h"
#include "platform/controls/WebView.h"

namespace rummy::test {
namespace {

using MenuTest = LobbyTest;

TEST_F(MenuTest, AFavouriteJoinsAtOnceButTheSameRowOfTheListStillAsks) {
    startInLobby();
    const std::pair<std::string, std::string> cases[] = {
        {keyOf("101", 6), pool("101", 6, "Cash_INR", "5")},
        {keyOf("201", 2, model::PLAY_CHIPS_TAB), pool("201", 2, "Chips", "50")},
        {keyOf("strikes", 6, model::PLAY_CHIPS_TAB), points(6, "Chips", "1")},
        {keyOf("strikes", 2), points(2, "Cash_INR", "0.05")},
    };
    for (const auto& [key, config] : cases) {
        // The list holds a single key, so the window has one Join to press. No Confirm follows:
        // the request must already be there, in the table's own currency whatever tab is open.
        sendFavourites({key});
        pickEntry("Favorites");
        press("Join");
        EXPECT_THAT(takeRequests(), ElementsAre(config));
        EXPECT_FALSE(phone.shows("Your Favorite Tables"));
    }

    press("listmenu");
    pressInRow(0, "Join");
    EXPECT_TRUE(phone.shows("Confirm"));
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(MenuTest, FavouritesAreAddedAndRemovedOnceTheServersListHasCome) {
    startInLobby();
    const auto joinAsFavourite = [&] {
        pressBeside("PR\nJOKER", "JOIN");
        press("Add to Favorites");
        press("Confirm");
        EXPECT_EQ(takeRequests().size(), 1U);
    };
    // Until the server's list arrives the join goes through, but no favourite is saved.
    joinAsFavourite();
    EXPECT_THAT(network.callsOf("lobby.set_favorite"), IsEmpty());

    // An empty list is an answer too, so from here on favourites are saved.
    sendFavourites({});
    joinAsFavourite();

    pickEntry("Favorites");
    EXPECT_THAT(rowTexts(0), ElementsAre("Join", "120     Cash", "PR - Joker - 1.5,  2 Seats,  Open"));
    press("tabClose");
    EXPECT_TRUE(phone.shows("Currently you do not have any Favorite Tables"));
    EXPECT_EQ(network.callsOf("lobby.set_favorite").size(), 2U);
    press("Close");

    // Whoever logs in next waits for a list of their own.
    const std::function<void()> partings[] = {
        [&] {
            pickEntry("Logout");
            press("Yes");
        },
        [&] {
            // Account id 0 ends the session at the next check, which falls within 21 seconds. The
            // valid answer is then put back for the login that follows.
            network.answerCall("authentication.get_session_details", {{"account_id", 0}});
            clock.advance(21s);
            network.answerCall("authentication.get_session_details",
                               {{"account_id", ACCOUNT_ID}, {"username", ALIAS}});
        },
    };
    for (const auto& parting : partings) {
        sendFavourites({keyOf("strikes", 2)});
        parting();
        ASSERT_TRUE(showsLogin());
        logIn();
        pickEntry("Favorites");
        EXPECT_FALSE(phone.shows("PR - Joker - 0.05,  2 Seats,  Open"));
        press("Close");
        joinAsFavourite();
        // Still the two calls from before: the new player's list has not come yet, so nothing is
        // saved.
        EXPECT_EQ(network.callsOf("lobby.set_favorite").size(), 2U);
    }
}

TEST_F(MenuTest, TheAccountAndTheTopBarShowTheWalletAndRefillChips) {
    const auto answerWallet = [this](const char* balances) {
        network.answerCall("wallet.get_balance", {{"wallet_balance", json(balances)}});
    };
    // Bonus and held cash count towards the sum: 100 + 20.5 + 5 = 125.50. There is no Chips entry,
    // and a 0 is expected as well.
    answerWallet(R"({"Cash_INR":100,"Bonus":20.5,"HeldCash_INR_7":5})");
    network.answerCall("promotion.use", {{"status", true}});
    startInLobby();
    for (const char* text : {"125.50", "0", "1234"})
        EXPECT_TRUE(phone.shows(text)) << text;

    answerWallet(R"({"Cash_INR":100,"Chips":1500})");
    press("refresh");
    EXPECT_TRUE(phone.shows("1500.00"));

    pickEntry("My Account");
    EXPECT_TRUE(phone.shows("Welcome asha"));
    // The leading spaces tell the account window's text from the same sum in the top bar.
    EXPECT_TRUE(phone.shows("    100.00"));
    answerWallet(R"({"Cash_INR":100,"Chips":10000})");
    press("refresh");
    EXPECT_EQ(phone.findAll("10000.00").size(), 2U);

    press("plus_big");
    EXPECT_EQ(phone.all<platform::WebView>().size(), 1U);
}

TEST_F(MenuTest, ADepositInTheCashierShowsAsSoonAsThePageCloses) {
    startInLobby();
    EXPECT_TRUE(phone.shows("2500.00"));
    pickEntry("Cashier");
    ASSERT_EQ(phone.all<platform::WebView>().size(), 1U);
    // The page has taken the deposit; the wallet's next minute is still far off.
    network.answerCall("wallet.get_balance", {{"wallet_balance", {{"Cash_INR", 3000}}}});
    // Five seconds are too short for the regular wallet request, so the new sum has to come from
    // closing the page.
    clock.advance(5s);
    press("Close");
    EXPECT_TRUE(phone.shows("3000.00"));
    pickEntry("My Account");
    EXPECT_TRUE(phone.shows("    3000.00"));
}

TEST_F(MenuTest, TheNextAccountNeverSeesThePreviousBalance) {
    startInLobby();
    EXPECT_TRUE(phone.shows("2500.00"));
    pickEntry("Logout");
    press("Yes");
    // The balance call stays unanswered, so the old sum would remain visible if the login did not
    // clear it.
    network.routeCall("wallet.get_balance", Reply::stall());
    answerLogin(acceptedLogin({{"account_id", 202}, {"session_id", "next"}, {"username", "ravi"}}));
    logIn("ravi");
    EXPECT_FALSE(phone.shows("2500.00"));
}

TEST_F(MenuTest, MyTablesListsTheRunningTablesThatTheLobbyKnowsAndReopensOne) {
    startInLobby();
    lobby().send("active_tables", {{"active_tables", Json::array()}});
    // Drops what was received so far, so that the one request counted below is the menu's.
    lobby().clearReceived();
    pickEntry("My Tables");
    EXPECT_EQ(lobby().received("active_tables").size(), 1U);
    EXPECT_TRUE(phone.shows("Currently you don't have any running tables"));

    // The first key's place in the index has since been taken by another table.
    const std::string stale = keyOf("101", 2);
    (*lobbyRow("101", 2))["hashmap"] = "1";
    const std::string key = keyOf("201", 6);
    lobby().send("active_tables", {{"active_tables",
                                    {{{"key", stale}, {"table_id", 70}, {"server", 1}},
                                     {{"key", key}, {"table_id", 71}, {"server", 2}}}}});
    ASSERT_EQ(list().rowCount(), 1U);
    EXPECT_THAT(rowTexts(0), ElementsAre("71", "6"));

    press("71");
    EXPECT_FALSE(phone.shows("My Running Tables"));
    EXPECT_EQ(appModel.currentTableId, "71");
    EXPECT_EQ(appModel.joinedTableData.at(key).serverId, "2");
}

TEST_F(MenuTest, TheMenuClosesByItsButtonItsVeilAndEveryEnabledEntry) {
    startInLobby();
    const auto isOpen = [this] { return phone.shows("menulogout"); };
    press("menu");
    press("Back to Game");
    // Neither the disabled Back to Game nor a touch at this point inside the menu may close it.
    phone.tap(platform::Point{200, 800});
    EXPECT_TRUE(isOpen());
    // The veil takes this touch: it closes the menu, and the JOIN beneath must not react.
    phone.tap(Phone::centerOf(phone.find("JOIN")));
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(phone.shows("Confirm"));
    // Presses the menu button twice, once to open the menu and once to close it.
    pickEntry("menu");
    EXPECT_FALSE(isOpen());

    pickEntry("Cashier");
    EXPECT_EQ(phone.all<platform::WebView>().size(), 1U);
    press("Close");
    pickEntry("About Us");
    EXPECT_FALSE(isOpen());
    press("Close");
    pickEntry("Logout");
    press("Yes");
    EXPECT_TRUE(showsLogin());
}

TEST_F(MenuTest, ATableHasItsOwnMenuAndTheLobbyCatchesUpOnTheWayBack) {
    startInLobby({.screen = {1080, 2340}});
    press("listmenu");
    giveTable(lobbyRow("101", 2), "7");
    router().dispatch(model::AppUIEvent::HIDE_WAITING_SCREEN);
    clock.advance(1s);
    // Arrives while the table is on screen, so the lobby has to show the 14 players after the
    // return.
    sendDelta(keyOf("strikes", 6), {{"player_count", 14}});

    pickEntry("Hide Bet");
    EXPECT_FALSE(core::Global::IS_VISIBLE_BET_DETAILS);
    // Also puts the global flag back to true, so that the menu offers Hide Bet again below.
    pickEntry("Show Bet");
    EXPECT_TRUE(core::Global::IS_VISIBLE_BET_DETAILS);
    pickEntry("My Account");
    press("Close");

    press("menu");
    EXPECT_TRUE(phone.shows("Hide Bet"));
    press("Back to Lobby");
    EXPECT_TRUE(phone.shows("14 playing"));
    pickEntry("Back to Game");
    EXPECT_TRUE(core::GameProps::isLandscape());
}

TEST_F(MenuTest, AnEndedSessionLeavesNoWindowForTheNextPlayer) {
    startInLobby();
    pickEntry("My Account");
    // The account window is still open when the check finds the session gone, and it must not stay
    // over the login screen.
    network.answerCall("authentication.get_session_details", {{"account_id", 0}});
    clock.advance(21s);
    ASSERT_TRUE(showsLogin());
    EXPECT_FALSE(phone.shows("Welcome asha"));
}

} // namespace
} // namespace rummy::test
