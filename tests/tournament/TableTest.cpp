/*
 * Takes one player through the paid tournament, from the first deal over drops, rejoins and
 * waiting to the winners or an early leave. Server and client run together under a simulated
 * clock, and most checks compare the screen with what the server holds. A test either lets the
 * local server run the round by itself or injects lobby messages to force a moment that is hard to
 * reach. Chips, stacked cards and network routes are set before the step that uses them.
 */
#include "tournament/TournamentTest.h"

#include "model/events/AppUIEvent.h"
#include "screens/views/BrowserComp.h"

#include <gmock/gmock.h>

namespace rummy::test {
namespace {

using namespace devserver;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* WAITING = "Please wait for next table to start";
// The price early in the first level. During that level's last minute the offer names Rs 50, so
// this text no longer matches then.
constexpr const char* OFFER = "Do you want to rejoin the tournament? Rs 25 will be deducted.";
constexpr const char* ELIMINATED =
    "Sorry, You dont have enough chips to countinue. You have been eliminated from the tourney.";
/// Enough for a deal of the first level, but not after a drop.
constexpr Money LAST_CHIPS = 400 * WHOLE;

/// The player has registered for the paid tournament, whose panel is still open.
class TourneyPlay : public TournamentTest {
public:
    TourneyPlay() {
        local.house.computerStyle = ComputerStyle::Passive;
        enterLobby();
        registerFor(PAID_TOURNAMENT);
    }

    Tournament& paid() { return round(PAID_TOURNAMENT); }
    // Looks the player up afresh on each call and dereferences the result, so it needs a player
    // who is entered in the round.
    Tournament::Entrant& entrant() { return *paid().find(demo()); }

    // The first skip ends registration and the second gets the round going. The short wait lets
    // the messages about it reach the client.
    void startTournament() {
        paid().skipAhead();
        paid().skipAhead();
        clock.advance(10ms);
    }

    // The hand is compared with the server's before the drop, since a waiting player has no cards
    // on screen.
    void dropAtFirstTurn() {
        waitForDeal();
        waitForTurn();
        expectServersHand();
        drop();
    }

    // Chips and cards are prepared before the start because the first deal uses them. The 400
    // chips pay for a seat in that deal, and dropping out of it leaves too few for another, which
    // brings up the rejoin offer.
    void runOutOfChips() {
        entrant().chips = LAST_CHIPS;
        local.stack({.personStarts = true});
        startTournament();
        dropAtFirstTurn();
    }

    /// A lobby message about this round that the server would not send by itself.
    void tell(std::string_view messageClass, core::Json data) {
        // Both ids are overwritten, even in a replayed message that already has them. The data
        // came by value, so the caller can send its own copy again.
        data["tournament_id"] = PAID_TOURNAMENT;
        data["round_id"] = 1;
        local.send(Channel::Lobby, messageClass, data);
        clock.advance();
    }

    void tellState(const std::string& state, int secondsLeft) {
        tell("tournament_state", {{"state", state}, {"remaining_time", secondsLeft}});
    }

    void pickFromMenu(std::string_view entry) {
        press("menu");
        clock.advance(1s);
        press(entry);
        clock.advance(1s);
    }

    // Fails on any text that is cut off on screen, and keeps a picture under the given name.
    void look(const std::string& name) {
        EXPECT_THAT(phone.truncatedTexts(), IsEmpty()) << name;
        phone.screenshot("tournament-table-" + name);
    }
};

TEST_F(TourneyPlay, FromRegistrationThroughARejoinAndEveryLevelToTheWinners) {
    entrant().chips = LAST_CHIPS;
    local.stack({.personStarts = true});
    // Waits for the scheduled start instead of skipping to it, so the countdown is part of this
    // run.
    waitUntil([&] { return isAtTable(); });
    waitForDeal();
    EXPECT_TRUE(phone.shows("Level 1") && phone.shows("Premium") && phone.shows("400 (12)"));
    EXPECT_FALSE(phone.shows("Schedule") || phone.shows("refresh"));
    look("first");
    const int firstTable = local.table()->id();

    dropAtFirstTurn();
    EXPECT_TRUE(phone.shows(OFFER) && phone.shows("Tourney Alert"));
    look("offer");
    press("Yes");
    EXPECT_TRUE(
        phone.shows("Congratulations! You have 1000 T.Chips. Please wait for the next game to start."));
    // The fee of 50 and the rejoin of 25 leave 4925 of the 5000.
    EXPECT_EQ(local.balance(CASH), 5000 - 50 - 25);
    press("Ok");
    EXPECT_TRUE(phone.shows(WAITING) && phone.shows("Waiting"));
    EXPECT_EQ(handOnScreen(), "");
    look("waiting");

    // From here on the computers give up at once, and the player wins whenever a turn comes.
    local.house.computerStyle = ComputerStyle::Timid;
    // Enough chips to last through every level, as another rejoin would upset the balance checked
    // at the end.
    entrant().chips = 50'000 * WHOLE;
    std::set<int> tables{firstTable};
    std::set<std::string> levelsShown;
    // Runs until the server itself announces winners, in steps of a second so that each level
    // title is seen while it is up.
    while (paid().state() != "winners") {
        clock.advance(1s);
        // Inserting into the set succeeds just once for each title, so each gets a single picture,
        // taken when it first appears.
        for (const char* title : {"Level 1", "Level Gap", "Level 2", "Level 3"})
            if (phone.shows(title) && levelsShown.insert(title).second)
                look(title);
        if (phone.shows("Skip"))
            press("Skip");
        // Past this point it is the player's turn, so the server has a table whose id can be read
        // below.
        if (!local.isPlayersTurn())
            continue;
        // A message left open would lie over the table during the turn.
        if (phone.shows("Ok"))
            press("Ok");
        tables.insert(local.table()->id());
        waitForTurn();
        expectServersHand();
        playTurn();
    }
    EXPECT_GE(tables.size(), 3u);
    EXPECT_EQ(levelsShown.size(), 4u);
    EXPECT_THAT(local.sent("error"), IsEmpty());

    clock.advance(1s);
    EXPECT_TRUE(phone.shows("Tournament completed. Winners are announced."));
    look("end");
    press("Ok");
    ASSERT_FALSE(isAtTable());
    clock.advance(1s);
    openPanel(PAID_TOURNAMENT);
    // The three texts after the heading are the place, the name and the prize.
    EXPECT_THAT(textsAfter("Winners", 3), ElementsAre("1", PLAYER, "258.00"));
    const std::string chips = core::numberText(entrant().chips / WHOLE);
    EXPECT_THAT(textsAfter("TChips ", 1), ElementsAre(chips));
    look("panel");
    // The full list that follows a new lobby connection says nothing of the player's chips.
    press("Close");
    local.drop(Channel::Lobby);
    clock.advance(10s);
    openPanel(PAID_TOURNAMENT);
    EXPECT_THAT(textsAfter("TChips ", 1), ElementsAre(chips));
    // The prize of 258 on top of the 4925 that were left gives 5183.
    EXPECT_EQ(local.balance(CASH), 5000 - 50 - 25 + 258);
}

TEST_F(TourneyPlay, AWonDealIsFollowedByAFreshTable) {
    // These thirteen cards already make a complete hand: h2 to h5 and c6 to c8 are runs, and the
    // nines and kings are sets of three.
    local.stack({.hands = {cards("h2,h3,h4,h5,c6,c7,c8,d9,s9,h9,sk,dk,ck")}, .personStarts = true});
    startTournament();
    playGame();
    clock.advance(3s);
    look("won");
    const int firstTable = local.table()->id();

    // There may be no table at all between two deals, hence the null check before the id is
    // compared.
    waitUntil([&] { return local.table() && local.table()->id() != firstTable; }, 600s);
    waitForDeal();
    expectServersHand();
    // Registering gave 1000 chips, so anything above that was won in the first deal.
    EXPECT_GT(entrant().chips, 1000 * WHOLE);
    EXPECT_TRUE(phone.showsTextWith(fmt::format("{} (", entrant().chips / WHOLE)));
    look("second");
    waitForTurn();
    playTurn();
    expectServersHand();
    EXPECT_THAT(local.sent("error"), IsEmpty());
}

TEST_F(TourneyPlay, OneLeaveIsSentAtATimeAndAFailedOneKeepsTheTableAndSaysSo) {
    startTournament();
    waitForDeal();
    // The failure takes 2 s to arrive, which leaves time for a second attempt while the first is
    // still open.
    network.routeCall("tournament.leave", {.delay = 2s, .failure = "Connection reset"});
    press("leavetable");
    EXPECT_TRUE(phone.shows("Are you sure you want to leave the Tournament (ID = JT102-1)?"));
    press("Yes");
    // This second leave falls into the 2 s wait and must not reach the network.
    leaveTable();
    clock.advance(3s);
    EXPECT_EQ(network.callsOf("tournament.leave").size(), 1u);
    ASSERT_TRUE(isAtTable());
    EXPECT_TRUE(phone.showsTextWith("The tournament has not confirmed that you left it"));
    press("Ok");

    // Once the failure has been told, leaving works again, so the count goes from 1 to 2.
    leaveTable();
    EXPECT_EQ(network.callsOf("tournament.leave").size(), 2u);
}

/// How the tournament service answers a leave.
struct LeaveAnswer {
    // Names both the test case and its screenshot, so it has to be unique and made of letters,
    // digits and underscores.
    std::string name;
    Reply reply;
    // Whether the player gets to read, within a second, that the leave was not confirmed.
    bool isTold;
};

class TourneyEnd : public TourneyPlay, public testing::WithParamInterface<LeaveAnswer> {};

TEST_P(TourneyEnd, OutOfTheRoundThePlayerLeavesTheTableWhateverTheLeaveCallDoes) {
    runOutOfChips();
    // The rejoin is declined first; the message that the player is finished then brings up the
    // elimination text.
    press("No");
    network.routeCall("tournament.leave", GetParam().reply);
    tell("tournament_player_state", {{"state", "finished"}});
    ASSERT_TRUE(phone.shows(ELIMINATED));
    // The table closes on this touch without waiting for the answer, which is why even a call that
    // stalls passes.
    press("Ok");
    EXPECT_FALSE(isAtTable()) << "nothing is at stake any more";
    EXPECT_EQ(network.callsOf("tournament.leave").size(), 1u);
    clock.advance(1s);
    EXPECT_EQ(phone.showsTextWith("The tournament has not confirmed that you left it"), GetParam().isTold);
    phone.screenshot("tournament-left-" + GetParam().name);
}

// The 502 fails by its status, while the error object is an ordinary reply that carries an error.
// A call that is never answered tells the player nothing, because neither a result nor a failure
// has come back.
INSTANTIATE_TEST_SUITE_P(
    EachAnswer, TourneyEnd,
    testing::Values(
        LeaveAnswer{"confirmed", {.body = R"({"jsonrpc": "2.0", "id": "json-rpc", "result": true})"}, false},
        LeaveAnswer{"error_page", {.body = R"({"error": {"message": "Bad gateway"}})", .status = 502}, true},
        LeaveAnswer{
            "error_object",
            {.body = R"({"jsonrpc": "2.0", "id": "json-rpc", "error": {"message": "No such player"}})"},
            true},
        LeaveAnswer{"cut", Reply::fail(), true}, LeaveAnswer{"no_answer", Reply::stall(), false}),
    [](const testing::TestParamInfo<LeaveAnswer>& info) { return info.param.name; });

TEST_F(TourneyPlay, WhoHasLeftIsGivenNoFurtherTable) {
    startTournament();
    waitForDeal();
    leaveTable();
    // The server knows of the leave, so it has no reason to seat the player again in the four
    // minutes that follow.
    EXPECT_EQ(entrant().state, "finished");
    clock.advance(4min);
    EXPECT_FALSE(isAtTable());
    EXPECT_TRUE(phone.shows("TOURNAMENTS"));
    EXPECT_FALSE(core::GameProps::isLandscape());
}

TEST_F(TourneyPlay, ALogoutClosesTheTableUntilTheNextLoginEvenWhenTheLeaveCallFails) {
    startTournament();
    waitForDeal();
    network.routeCall("tournament.leave", Reply::fail());
    pickFromMenu("Logout");
    press("Yes");
    EXPECT_EQ(network.callsOf("tournament.leave").size(), 1u);

    // An allocation that arrives after the logout must not open a table over the login screen.
    tell("tournament_allocation", {{"server_id", Tables::SERVER_ID}, {"table_id", 77}});
    clock.advance(1s);
    EXPECT_FALSE(isAtTable());
    EXPECT_TRUE(phone.shows("LOGIN"));

    // The server never heard of the leave, so the player is still in.
    logIn(PLAYER, "rummy123");
    waitUntil([&] { return isAtTable(); }, 30s);
}

TEST_F(TourneyPlay, AfterADropThePlayerWaitsUntilTheNextAllocationEvenOfTheSameTable) {
    local.stack({.personStarts = true});
    startTournament();
    waitForDeal();
    // Kept so that exactly the same table can be allocated again below.
    const core::Json allocation = local.sent("tournament_allocation").back();
    waitForTurn();
    // Only the client hears of this drop. The server's game still holds the player's cards, so the
    // hand can be compared at the end.
    local.send(Channel::Table, "drop", {{"player_id", PLAYER}});
    clock.advance();
    EXPECT_TRUE(phone.shows(WAITING));

    // Changes a number of the same round without giving any state, which must not end the wait.
    local.send(Channel::Lobby, "tournaments_delta",
               json(R"({"tournaments_delta":{"102":{"rounds":{"1":{"number_of_registered_players":13}}}}})"));
    clock.advance(5s);
    EXPECT_TRUE(phone.shows(WAITING) && phone.shows("Waiting"));
    // The answer to the first question arrived, so the client does not ask again.
    EXPECT_EQ(local.received("tournament_player_state").size(), 1u);

    tell("tournament_allocation", allocation);
    clock.advance(5s);
    EXPECT_FALSE(phone.shows(WAITING));
    expectServersHand();
}

TEST_F(TourneyPlay, AWaitingTableHearsOfTheEndOfItsRoundFromAFullList) {
    startTournament();
    // The text "null" as table id means that there is no table yet and the player has to wait.
    tell("tournament_allocation", {{"server_id", Tables::SERVER_ID}, {"table_id", "null"}});
    ASSERT_TRUE(phone.shows(WAITING));
    int requests = 0;
    // Counted inside the client, as the stalled lobby keeps the questions from reaching the
    // server.
    owner.listen(router(), model::AppUIEvent::TOURNEY_PLAYER_STATE, [&] { ++requests; });
    local.stall(Channel::Lobby);
    clock.advance(16s);
    EXPECT_EQ(requests, 3) << "an answer lost with the connection does not end the asking";

    // The round has ended while the lobby was out of reach. Only the full list after the reconnect says so,
    // and the last delta named another round.
    local.drop(Channel::Lobby);
    clock.advance(15s);
    local.send(Channel::Lobby, "tournaments_delta",
               {{"tournaments_delta",
                 {{std::to_string(FREE_TOURNAMENT),
                   {{"rounds", {{"1", {{"number_of_registered_players", 3}}}}}}}}}});
    // Starts from the server's own entry so that only the state differs from a genuine list.
    core::Json entry = paid().toJson();
    entry["rounds"]["1"]["state"]["state"] = "winners";
    local.send(Channel::Lobby, "tournaments_full",
               {{"current_time", core::Global::serverTimer},
                {"tournaments_full", {{std::to_string(PAID_TOURNAMENT), entry}}}});
    clock.advance(1s);
    EXPECT_FALSE(phone.shows(WAITING));
    EXPECT_TRUE(phone.shows("Tournament completed. Winners are announced."));
    press("Ok");
    EXPECT_FALSE(isAtTable());
}

TEST_F(TourneyPlay, AnEmptyListOfRunningTablesLeavesTheTournamentPlayerAtTheTable) {
    startTournament();
    waitForDeal();
    // The list of running tables does not decide about tournament tables, so an empty one must
    // close nothing.
    local.send(Channel::Lobby, "active_tables", {{"active_tables", core::Json::array()}});
    clock.advance(1s);
    ASSERT_TRUE(isAtTable());
    EXPECT_TRUE(core::GameProps::isLandscape());
    waitForTurn();
    playTurn();
    expectServersHand();
}

TEST_F(TourneyPlay, TheWaitSaysWhatItIsFor) {
    startTournament();
    tell("tournament_allocation", {{"server_id", Tables::SERVER_ID}, {"table_id", "null"}});
    // The cases run in order at the same table, each replacing the text before it. At 61 s no time
    // is named; from 60 s on the text counts to the next level, adding the gap of 20 s: 60 + 20 =
    // 80 s, shown as 01:20.
    const std::tuple<std::string, int, std::string, std::string> cases[] = {
        {"level", 61, WAITING, "Tourney Information"},
        {"level", 60, "Please wait for next level to start in 01:20", "Tourney Information"},
        {"level_gap", 20, "You are in Level Gap. Please wait for next level to start in 00:20.",
         "Tourney Information"},
        {"finish", 5,
         "Tournament completed. Please wait for the running tables to complete and announce winners.",
         "Tourney Alert"},
    };
    for (const auto& [state, seconds, text, title] : cases) {
        tellState(state, seconds);
        EXPECT_TRUE(phone.shows(text)) << text;
        EXPECT_TRUE(phone.shows(title)) << text;
    }
    // After the end of the tournament, Ok also takes the player away from the table.
    press("Ok");
    EXPECT_FALSE(isAtTable());
}

TEST_F(TourneyPlay, ARejoinNearTheEndOfALevelCostsWhatTheNextLevelAsks) {
    runOutOfChips();
    // The same limit of 60 s that changes the waiting text also raises the price from 25 to 50.
    tellState("level", 60);
    EXPECT_TRUE(phone.showsTextWith("Rs 50 will be deducted"));

    press("No");
    // After a No, this state must not bring the question up again.
    tell("tournament_player_state", {{"state", "overflow_need_rejoin"}});
    EXPECT_FALSE(phone.showsTextWith("rejoin"));
    tell("tournament_player_state", {{"state", "finished"}});
    EXPECT_TRUE(phone.shows(ELIMINATED));
    press("Ok");
    EXPECT_FALSE(isAtTable());
    EXPECT_THAT(local.received("tournament.rejoin"), IsEmpty());
}

TEST_F(TourneyPlay, AnOfferThatWaitsFollowsThePriceThatWillBeCharged) {
    runOutOfChips();
    ASSERT_TRUE(phone.shows(OFFER));
    // Into the last minute of the level, of which no message tells.
    clock.advance(2min);
    // The open offer changes its text by the clock alone, and the amount shown is the amount
    // charged: 5000 - 50 - 50 = 4900.
    EXPECT_TRUE(phone.showsTextWith("Rs 50 will be deducted"));
    press("Yes");
    EXPECT_EQ(local.balance(CASH), 5000 - 50 - 50);
}

TEST_F(TourneyPlay, ARefusedRejoinSaysWhyAndASecondIsNotSentWhileOneIsPending) {
    runOutOfChips();
    demo().wallet[CASH] = 0;
    press("Yes");
    EXPECT_TRUE(phone.shows("insufficient_balance"));
    press("Ok");

    network.routeCall("tournament.rejoin",
                      {.body = R"({"id":1,"error":{"message":"Not today"}})", .delay = 2s});
    // Both offers are accepted within the 2 s that the answer takes. Together with the attempt
    // refused for lack of money that makes two calls, not three.
    for (int offer = 0; offer < 2; ++offer) {
        tell("tournament_player_state", {{"state", "need_rejoin"}});
        press("Yes");
    }
    clock.advance(2s);
    EXPECT_TRUE(phone.shows("Not today"));
    EXPECT_EQ(network.callsOf("tournament.rejoin").size(), 2u);
}

TEST_F(TourneyPlay, ARestartedClientIsBackAtItsTable) {
    startTournament();
    waitForDeal();
    // Enters again on another device while the server's round goes on, so the table has to come
    // back from what the server says.
    enterLobby({"orbel", {1080, 2340}});
    clock.advance(5s);
    look("restarted");
    ASSERT_TRUE(isAtTable());
    expectServersHand();
    EXPECT_TRUE(phone.showsTextWith("1000 ("));
}

TEST_F(TourneyPlay, ARestartedClientIsStillOfferedItsRejoin) {
    runOutOfChips();
    enterLobby({"kesto", {768, 1024}});
    waitUntil([&] { return phone.shows(OFFER); }, 10s);
    look("restarted-waiting");
    // A new table needs other players who are free.
    local.house.computerStyle = ComputerStyle::Timid;
    local.stack({.personStarts = true});
    press("Yes");
    waitForDeal();
    expectServersHand();
}

TEST_F(TourneyPlay, BrokenConnectionsLeaveThePlayerAtTheTable) {
    startTournament();
    waitForDeal();
    // Both connections are lost together, so neither can help the other to recover.
    local.drop(Channel::Lobby);
    local.drop(Channel::Table);
    clock.advance(15s);
    ASSERT_TRUE(isAtTable());
    waitForTurn();
    playTurn();
    expectServersHand();
}

TEST_F(TourneyPlay, AnAllocationFetchesThePlayerFromTheLobby) {
    startTournament();
    const core::Json allocation = local.sent("tournament_allocation").back();
    // Puts the table into waiting, from where the menu leads back to the lobby without leaving the
    // tournament.
    tell("tournament_allocation", {{"server_id", Tables::SERVER_ID}, {"table_id", "null"}});
    pickFromMenu("Back to Lobby");
    ASSERT_FALSE(isAtTable());
    // The open panel lies over the lobby; the allocation has to clear both out of the way.
    openPanel();

    tell("tournament_allocation", allocation);
    waitForDeal();
    EXPECT_FALSE(phone.shows("Schedule") || phone.shows("TOURNAMENTS"));
    expectServersHand();
}

TEST_F(TourneyPlay, AnOpenCashierStaysInFrontOfTheFirstTableAndCanBeClosed) {
    press("Close");
    // The browser is opened before the start, so the table has to appear behind it and be there
    // once it closes.
    pickFromMenu("Cashier");
    startTournament();
    clock.advance(1s);
    look("cashier");
    press("Close");
    EXPECT_TRUE(phone.all<screens::BrowserComp>().empty());
    EXPECT_TRUE(isAtTable());
}

TEST_F(TourneyPlay, ATournamentTableOpensBesideARunningGameWhichGoesOnAfterIt) {
    press("Close");
    startGame();
    // Remembered to show that the other game kept its cards while the tournament table was in
    // front.
    const std::string poolHand = handOnScreen();
    startTournament();
    clock.advance(1s);
    EXPECT_TRUE(phone.shows("Level 1"));
    look("beside");

    leaveTable();
    EXPECT_EQ(handOnScreen(), poolHand);
    EXPECT_FALSE(phone.shows("Level 1"));
}

TEST_F(TourneyPlay, AnAllocationThatNoTournamentTableCanTakeIsIgnored) {
    core::Json full = local.sent("tournaments_full").back();
    full["tournaments_full"][""] = paid().toJson();
    local.send(Channel::Lobby, "tournaments_full", full);
    // Sent directly, because tell would add the tournament id that this allocation is meant to
    // lack.
    local.send(Channel::Lobby, "tournament_allocation", {{"round_id", 1}, {"table_id", 7}});
    clock.advance();
    EXPECT_FALSE(isAtTable());

    // Watching opens table 7 first; the allocation of table 8 must then leave that view alone.
    local.send(Channel::Lobby, "watch", {{"key", "JT102-1"}, {"server_id", 1}, {"table_id", 7}});
    tell("tournament_allocation", {{"server_id", 1}, {"table_id", 8}});
    EXPECT_EQ(appModel.currentTableId, "7");
}

} // namespace
} // namespace rummy::test
