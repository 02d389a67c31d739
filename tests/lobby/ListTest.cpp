/*
 * Drives the table list and the tournament list: server messages go in through lobby().send, and
 * the tests read back the visible rows, the row count, the scroll position and the requests.
 * Tables with players come before the empty ones, so a delta can move a row, even beneath a finger
 * or behind the grid. The last tests look at the lobby more widely: frames drawn at rest, wording
 * on iOS and cut-off texts in three skins.
 */
#include "LobbyTest.h"
#include "support/Frames.h"
#include "ui/SortButton.h"

namespace rummy::test {
namespace {

class ListTest : public LobbyTest {
public:
    void openList(const ClientSetup& setup = {}) {
        startInLobby(setup);
        press("listmenu");
    }

    // The buttons are toggles and earlier choices stay on, so naming a button a second time takes
    // its filter off.
    void filterBy(const Texts& buttons) {
        press("sortMenu");
        for (const std::string& button : buttons)
            press(button);
        press("Done");
    }

    // Sends one tournament with two rounds whose starts run against their numbers: round 3 at
    // 100000, round 4 at 9. Sorting by start therefore has to put round 4 first.
    void sendTournament(const char* firstState, const char* secondState) {
        const auto round = [](int id, int start, const char* state) {
            return Json{{"start_time", start},
                        {"number_of_registered_players", 2},
                        {"state", {{"state", state}, {"round_id", id}}}};
        };
        const Json tournament{
            {"config", json(R"({"tournament_id":12,"type":"daily","maximum_number_of_players":60,
                                  "registration_cost":{"Cash_INR":25},"winning_amount":{"1":{"Cash_INR":900}}})")},
            {"rounds", {{"3", round(3, 100'000, firstState)}, {"4", round(4, 9, secondState)}}}};
        lobby().send("tournaments_full", {{"current_time", 1}, {"tournaments_full", {{"12", tournament}}}});
    }
};

TEST_F(ListTest, ARowJoinsExactlyItsTable) {
    openList();
    // The order matters, because a press starts from the tab before it: PLAY CHIPS pressed from
    // Pool & Deals lists pools, and Points then lists play chip tables.
    const std::pair<const char*, std::string> cases[] = {
        {"CASH", points(6, "Cash_INR", "0.05")},
        {"Pool & Deals", pool("101", 6, "Cash_INR", "5")},
        {"PLAY CHIPS", pool("101", 6, "Chips", "50")},
        {"Points", points(6, "Chips", "1")},
    };
    for (const auto& [tab, config] : cases) {
        press(tab);
        pressInRow(1, "Join");
        press("Cancel");
        const platform::Point button = pointInRow(1, "Join");
        phone.drag(button, button + platform::Point{0, 25});
        EXPECT_FALSE(phone.shows("Confirm"));
        // Gives the list time to come to rest after the drag, so that row 1 is back where
        // pointInRow looks for it.
        clock.advance(2s);

        pressInRow(1, "Join");
        press("Confirm");
        EXPECT_THAT(takeRequests(), ElementsAre(config));
    }
}

TEST_F(ListTest, APressActsOnTheRowThatWasShownWhenItBegan) {
    openList();
    phone.press(pointInRow(0, "Join"));
    // Four players lift this table to the top while the finger is still down. The release must
    // join the 2-seat table that was touched, not the row that has slid beneath the finger.
    sendDelta(keyOf("strikes_no_joker", 6), {{"player_count", 4}});
    ASSERT_EQ(rowTexts(0).at(1), "PR - No Joker-0.05");
    phone.release();
    press("Confirm");
    EXPECT_THAT(takeRequests(), ElementsAre(points(2, "Cash_INR", "0.05")));
}

TEST_F(ListTest, ADeltaChangesItsRowWithoutMovingTheList) {
    openList();
    EXPECT_FALSE(phone.shows("watchBtn"));
    const std::string key = keyOf("strikes", 6);
    sendDelta(key, {{"play", 2}, {"player_count", 14}, {"table_player_count", 3}});
    // The 4 is 80 times the 0.05 per point, and 3 / 6 comes from table_player_count, not from the
    // 14 of player_count.
    EXPECT_THAT(rowTexts(0), ElementsAre("Join", "PR - Joker-0.05", "14 playing", "4", "6 Players", "3 / 6",
                                         "Registering"));
    press("watchBtn");
    EXPECT_THAT(takeRequests("watch"), ElementsAre(points(6, "Cash_INR", "0.05")));

    // A slow drag of 25 units scrolls the list a little, so row 0 stays in sight and its new text
    // can still be read.
    phone.drag({300, 600}, {300, 575}, 3s);
    clock.advance(2s);
    const double position = list().scrollPosition();
    ASSERT_GT(position, 0);
    sendDelta(key, {{"player_count", 15}});
    EXPECT_TRUE(phone.shows("15 playing"));
    EXPECT_EQ(list().scrollPosition(), position);
    // Without players the row goes back among the others, and the list stays where it is.
    sendDelta(key, {{"player_count", 0}, {"play", 0}, {"table_player_count", 0}});
    EXPECT_FALSE(phone.shows("15 playing"));
    EXPECT_EQ(list().scrollPosition(), position);

    press("Pool & Deals");
    EXPECT_EQ(list().scrollPosition(), 0);
}

TEST_F(ListTest, WhatTheListMissedBehindTheGridIsShownWithIt) {
    openList();
    const std::string first = keyOf("strikes", 6);
    const std::string second = keyOf("strikes", 2);
    sendDelta(first, {{"player_count", 3}});
    ASSERT_EQ(rowTexts(0).at(2), "3 playing");

    // Both changes arrive while the grid is shown. On the way back the table with 5 players must
    // lead, and the former first one must have lost its 3.
    press("gridmenu");
    sendDelta(second, {{"player_count", 5}});
    sendDelta(first, {{"player_count", 0}});
    press("listmenu");
    EXPECT_EQ(rowTexts(0).at(2), "5 playing");
    EXPECT_EQ(rowTexts(1).at(2), "0 playing");
}

TEST_F(ListTest, ASummaryReplacesTheRowsThatLaterDeltasMove) {
    openList();
    const std::string gone = keyOf("strikes", 6);
    const auto config = [](int seats, double perPoint) {
        return Json{{"config",
                     {{"type", "strikes"},
                      {"tournament_id", static_cast<int>(model::LobbyId::CashPoints)},
                      {"maximum_number_of_players", seats},
                      {"amount_per_point", {{"Cash_INR", perPoint}}}}}};
    };
    // The two tables replace the rows that the cash points list had before. The key in gone then
    // has no row, and a delta for it must not bring one back.
    lobby().send("partial_summary", {{"tournament_id", static_cast<int>(model::LobbyId::CashPoints)},
                                     {"partial_summary", {{"71", config(2, 1)}, {"72", config(6, 2)}}}});
    // Table 72 comes second in the summary but moves up to row 0 with its 4 players; its stake is
    // 2 x 80 = 160.
    sendDelta("72", {{"player_count", 4}});
    sendDelta(gone, {{"player_count", 9}});
    ASSERT_EQ(list().rowCount(), 2U);
    EXPECT_THAT(rowTexts(0),
                ElementsAre("Join", "PR - Joker-2", "4 playing", "160", "6 Players", "0 / 6", "Open"));
    EXPECT_EQ(rowTexts(1).at(1), "PR - Joker-1");
    EXPECT_FALSE(phone.shows("9 playing"));
}

TEST_F(ListTest, FiltersNarrowTheListAndAreRememberedForEachTab) {
    openList();
    press("Pool & Deals");
    filterBy({"101", "201", "Low", "6 Seats"});
    EXPECT_EQ(list().rowCount(), 14U);

    press("Points");
    EXPECT_EQ(list().rowCount(), 40U);
    press("PLAY CHIPS");
    EXPECT_EQ(list().rowCount(), 48U);
    filterBy({"Running"});
    EXPECT_TRUE(phone.shows("No Tables Found"));

    // Back on the cash tab the earlier filters still hold, with 14 rows. Pressing 201 again
    // switches that filter off and leaves 7.
    press("CASH");
    EXPECT_EQ(list().rowCount(), 14U);
    EXPECT_FALSE(phone.shows("No Tables Found"));
    filterBy({"201"});
    EXPECT_EQ(list().rowCount(), 7U);

    // The filter panel is open when a Join outside it is touched. The touch closes the panel and
    // must not reach the button.
    press("sortMenu");
    pressInRow(8, "Join");
    EXPECT_FALSE(phone.shows("Done"));
    EXPECT_FALSE(phone.shows("Confirm"));
}

TEST_F(ListTest, TheNextPlayerAGuestTooFindsNoFilterOn) {
    openList();
    press("Pool & Deals");
    const std::size_t cashTables = list().rowCount();
    filterBy({"101", "Low"});
    press("PLAY CHIPS");
    const std::size_t playChipTables = list().rowCount();
    filterBy({"201"});
    // Makes sure that the filter removed something; otherwise the equal counts after the login
    // would prove nothing.
    ASSERT_LT(list().rowCount(), playChipTables);
    press("sortMenu");

    pickFromMenu("logout");
    press("Yes");
    network.answerCall("registration.register", {{"username", "hb_7"}});
    answerLogin(acceptedLogin({{"username", "hb_7"}}));
    press("guest");
    ASSERT_FALSE(showsLogin());
    EXPECT_FALSE(phone.shows("Done"));
    EXPECT_EQ(list().rowCount(), playChipTables);
    press("CASH");
    EXPECT_EQ(list().rowCount(), cashTables);
    press("sortMenu");
    EXPECT_FALSE(std::ranges::any_of(phone.all<ui::SortButton>(), &ui::SortButton::isSelected));
}

TEST_F(ListTest, TournamentsAreListedByStartAndTheirFilterIsForgotten) {
    startInLobby();
    press("TOURNAMENTS");
    EXPECT_TRUE(phone.shows("Tournaments not Found"));
    EXPECT_FALSE(phone.shows("listmenu"));

    sendTournament("registration", "playing");
    // Round 4 leads with its earlier start. JT12-4 is made of the tournament id and the round,
    // 2/60 of the registered and the maximum players; the start text is left open.
    EXPECT_THAT(rowTexts(0),
                ElementsAre("View", "Entry - 25 INR", "JT12-4", "900.00", testing::_, "2/60", "Running"));
    EXPECT_EQ(rowTexts(1).at(0), "Join");

    // Being registered turns the Join of round 3 into View and lets the filter find that round.
    lobby().send("tournament_player_state",
                 {{"tournament_id", 12}, {"round_id", 3}, {"state", "registered"}});
    filterBy({"Registered"});
    ASSERT_EQ(list().rowCount(), 1U);
    EXPECT_EQ(rowTexts(0).at(0), "View");

    press("CASH");
    EXPECT_TRUE(phone.shows("JOIN"));
    press("TOURNAMENTS");
    EXPECT_EQ(list().rowCount(), 2U);

    Texts opened;
    owner.listen(router(), model::AppUIEvent::OPEN_TOURNEY_LOBBY,
                 [&](const model::Row& row) { opened.push_back(core::textAt(*row, "tourneyDisplayID")); });
    pressInRow(1, "View");
    EXPECT_THAT(opened, ElementsAre("JT12-3"));
}

TEST_F(ListTest, ALobbyAtRestDrawsNoFrames) {
    openList();
    const auto framesWithin = [this](platform::Seconds time) {
        const auto before = phone.stage().framesDrawn();
        clock.advance(time);
        letFramesPass();
        return phone.stage().framesDrawn() - before;
    };
    // Lets any movement from opening the list run out first; the number of frames drawn here does
    // not matter.
    framesWithin(1s);
    // Long enough for the wallet, the session and the players to be asked for again.
    EXPECT_EQ(framesWithin(70s), 0U);
}

TEST_F(ListTest, OnIosCashIsPresentedAsChips) {
    startInLobby({.os = "ios"});
    const auto expectNoCash = [this] {
        for (const char* name : {"gray_rupee icon", "cashIcon", "plus_big"})
            EXPECT_FALSE(phone.shows(name)) << name;
        EXPECT_FALSE(phone.showsTextWith("Cash"));
    };
    EXPECT_TRUE(phone.shows("REAL CHIPS"));
    expectNoCash();
    press("listmenu");
    press("menu");
    expectNoCash();
    press("My Account");
    expectNoCash();
    press("Close");

    sendFavourites({keyOf("101", 2)});
    pickEntry("Favorites");
    expectNoCash();
    EXPECT_TRUE(phone.shows("5     Real Chips"));
}

TEST_F(ListTest, NoTextIsCutOffInAnySkin) {
    for (const ClientSetup& setup :
         {ClientSetup{"fenwa"}, ClientSetup{"orbel", {1080, 2340}}, ClientSetup{"kesto", {768, 1024}}}) {
        startInLobby(setup);
        sendTournament("registration", "playing");
        sendFavourites({keyOf("strikes_no_joker", 6), keyOf("101", 2, model::PLAY_CHIPS_TAB)});
        // The names form one walk through the lobby, where a press needs the screen that the one
        // before it left, so their order matters. The pictures are numbered from 1, as in
        // lobby-fenwa-1.
        for (int step = 0; const char* name : {"gray_rupee icon", "listmenu", "sortMenu", "Done",
                                               "TOURNAMENTS", "menu", "Favorites"}) {
            press(name);
            phone.screenshot(fmt::format("lobby-{}-{}", setup.skin, ++step));
            EXPECT_THAT(phone.truncatedTexts(), IsEmpty()) << setup.skin << " after " << name;
        }
    }
}

} // namespace
} // namespace rummy::test
