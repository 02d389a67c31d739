/*
 * Plays the ways a player parts from a table, such as the leave button, dropping and going, a
 * logout or a round that the server ends. A test presses what the player would press, then
 * compares the messages in the local server's journal, the table screens that the router still
 * holds and what the phone shows. These can differ on purpose: a table may run on behind the
 * lobby, and a closed screen may leave the seat taken.
 */
#include "core/Global.h"
#include "model/events/AppUIEvent.h"
#include "table/StackedGameTest.h"
#include "table/cards/Piles.h"
#include "table/controller/QVRummyGameScreen.h"

namespace rummy::test {
namespace {

using rules::RummyEnums;
using Channel = LocalServer::Channel;

class Leaving : public StackedGameTest {
public:
    /// Whether in sight or not.
    std::vector<std::string> openTables() {
        std::vector<std::string> ids;
        for (const auto& view : router().children())
            if (const auto* screen = dynamic_cast<table::QVRummyGameScreen*>(view.get()))
                ids.push_back(screen->tableId());
        return ids;
    }

    bool isInLobby() { return !isAtTable() && appModel.isInPotrait && phone.shows("TOURNAMENTS"); }

    // The first press sends no drop yet; it goes out after Proceed, and Stay Here would call it
    // off.
    void dropAndGo() {
        press("Drop & Go");
        press("Proceed");
    }
};

TEST_F(Leaving, APlayerIsWarnedOfTheLossAndGoesOnlyWhenStoodUp) {
    startKnownGame();
    press("leavetable");
    EXPECT_TRUE(phone.shows("Are you sure you want to leave the table " + openTables().at(0) + "?"));
    press("Yes");
    phone.screenshot("leave-warning");
    press("No");
    // A stand from the server alone must not close the table. The step of the clock lets the
    // client take it in, or the check would come too early.
    local.send(Channel::Table, "stand", {{"player_id", PLAYER}});
    clock.advance(10ms);
    EXPECT_TRUE(isAtTable());

    leaveTable();
    // The forced leave must be the last of the three; one sent by the attempt that ended with No
    // would come earlier and break the string.
    EXPECT_EQ(onWire("leave"), R"({"force":false} {"force":false} {"force":true})");
    EXPECT_TRUE(isInLobby());
    EXPECT_TRUE(openTables().empty());
    EXPECT_FALSE(local.player());
}

TEST_F(Leaving, DontDealNextGameClosesTheTableAfterThisOne) {
    startKnownGame("strikes", 2);
    press("Don't deal next game");
    drop();
    EXPECT_TRUE(isAtTable());
    waitUntil([this] { return !isAtTable(); });
    // The table goes with a single forced leave, without the unforced one that the leave button
    // sends first.
    EXPECT_EQ(onWire("leave"), R"({"force":true})");
    EXPECT_TRUE(isInLobby());
}

TEST_F(Leaving, AReturnToARunningPointsTableNamesItsRoundAndKeepsTheDeal) {
    local.stack(knownDeal());
    startGame("strikes", 2);
    const std::string roundId = core::toText(local.sent("round_id").back()["round_id"]);
    const std::string ids = fmt::format("{} - {} - 1", local.table()->id(), roundId);
    EXPECT_TRUE(phone.shows(ids));
    press("Don't deal next game");
    // With the journal empty, the one round_id found below belongs to the reconnect. With the
    // option pressed above, a round_id can close the table, so the repeated id must be recognised
    // as the running round.
    local.clearJournal();
    local.drop(Channel::Table);
    clock.advance(10s);
    ASSERT_EQ(local.sent("round_id").size(), 1u);
    EXPECT_EQ(core::toText(local.sent("round_id").back()["round_id"]), roundId) << "the same round, again";
    EXPECT_TRUE(isAtTable());
    EXPECT_EQ(onWire("leave"), "");

    pickFromMenu("Logout");
    press("Yes");
    logIn(PLAYER, "rummy123");
    clock.advance(2s);
    EXPECT_TRUE(phone.shows(ids));
}

TEST_F(Leaving, DropAndGoMovesToATableWithTheSameKeyAndBringsTheRefundAlong) {
    startKnownGame("strikes");
    const std::string first = openTables().at(0);
    press("Drop & Go");
    press("Stay Here");
    EXPECT_EQ(onWire("drop"), "");

    // Also from a table that was reopened.
    enterLobby();
    waitForTurn();
    local.clearJournal();
    dropAndGo();
    // onWire() puts a space between messages of one class, so a second drop would read "{} {}" and
    // fail.
    EXPECT_EQ(onWire("drop") + onWire("refund_amount"), "{}{}");
    ASSERT_EQ(local.received("search_and_join").size(), 1u);
    phone.screenshot("leave-offer");
    press("Proceed");
    EXPECT_EQ(onWire("leave"), R"({"force":true})");
    ASSERT_EQ(openTables().size(), 1u);
    EXPECT_NE(openTables().at(0), first);
    EXPECT_EQ(local.received("sit").at(0)["buyin_amount"], local.sent("amount_info").at(0)["amount"]);
    waitForDeal();
    expectServersHand();
}

TEST_F(Leaving, AnOfferOfAHigherTableNamesItsBetAndNoOfferLeavesThePlayerSeated) {
    for (const auto& [offer, text, answer] :
         {std::tuple{"higher", "nearest higher value table of Chips ", "Stay Here"},
          {"new", "All our table are full", "Ok"}}) {
        local.house.dropAndGoOffer = offer;
        startKnownGame("strikes");
        const auto tables = openTables();
        dropAndGo();
        EXPECT_TRUE(phone.showsTextWith(text)) << offer;
        press(answer);
        EXPECT_EQ(onWire("leave"), "");
        EXPECT_EQ(openTables(), tables);
        // Back to the lobby, so that the next pass starts its game with no table open, as a second
        // one would be refused.
        leaveTable();
    }
}

TEST_F(Leaving, ATableRunsOnBehindTheLobbyAndBlocksASecondOne) {
    startKnownGame("101", 6, false);
    pickFromMenu("Back to Lobby");
    EXPECT_TRUE(isInLobby());
    joinTable("201");
    EXPECT_TRUE(phone.showsTextWith("You can play one game at a time"));
    press("Ok");
    watchTable("201");
    EXPECT_TRUE(phone.showsTextWith("You can watch one game at a time"));
    press("Ok");
    EXPECT_EQ(onWire("join") + onWire("watch"), "");

    waitForTurn();
    local.sendError(Channel::Table, "Heard behind the lobby", "");
    clock.advance(10ms);
    // Joining the type that is already open leads back to the table behind the lobby, so no join
    // goes out, and the error that came meanwhile is on show.
    joinTable("101");
    EXPECT_EQ(onWire("join"), "");
    EXPECT_NEAR(Phone::centerOf(phone.find("Ok")).y, 480, 1)
        << "the alert is in the middle of the turned canvas";
    press("Ok");
    playTurn();
    EXPECT_EQ(local.received("discard").size(), 1u);
}

TEST_F(Leaving, TheArrowsSwitchBetweenTwoTablesAndClosingOneShowsTheOther) {
    startKnownGame();
    const std::string played = openTables().at(0);
    // The lobby's own requests are held to one table, the server's answers are not.
    router().dispatch(model::AppUIEvent::SEND_WATCH_REQUEST, local.game("201", 6).toConfig());
    clock.advance(1s);
    ASSERT_EQ(openTables().size(), 2u);
    EXPECT_EQ(handOnScreen(), "");

    press("gameNavigationIcon");
    clock.advance(1s);
    phone.screenshot("leave-two-tables");
    EXPECT_EQ(appModel.currentTableId, played);
    EXPECT_EQ(handOnScreen(), DEALT);
    leaveTable();
    // Compares the one table left with the current id, so the id must have moved on from the table
    // just closed.
    EXPECT_EQ(openTables(), std::vector{appModel.currentTableId});
    EXPECT_TRUE(isAtTable());
    EXPECT_TRUE(core::Global::isGameRunning) << "the lobby's reconnect still minds the other table";
    EXPECT_FALSE(phone.shows("gameNavigationIcon"));
}

TEST_F(Leaving, ALogoutAndAnEndedSessionCloseTheTableButKeepTheSeat) {
    startKnownGame();
    pickFromMenu("Logout");
    press("Yes");
    EXPECT_TRUE(openTables().empty() && phone.shows("LOGIN"));

    logIn(PLAYER, "rummy123");
    clock.advance(2s);
    EXPECT_EQ(handOnScreen(), DEALT);
    network.answerCall("authentication.get_session_details", {{"account_id", 0}});
    clock.advance(21s);
    EXPECT_TRUE(openTables().empty() && phone.shows("LOGIN"));
    // Neither way out sends a leave, which is why the hand was back after the login.
    EXPECT_EQ(onWire("leave"), "");
}

TEST_F(Leaving, ATableWhoseAnswerCameTwiceCanBeLeft) {
    enterLobby();
    watchTable();
    local.send(Channel::Lobby, "watch", local.sent("watch").back());
    clock.advance(10ms);
    // The count is taken once, before the first leave, so the loop ends even if a leave closes
    // nothing; the lobby check then fails.
    for (std::size_t open = openTables().size(); open > 0; --open)
        leaveTable();
    EXPECT_TRUE(isInLobby());
}

TEST_F(Leaving, TheTableCanGoInTheMiddleOfADealADragAndAGlide) {
    const std::function<void()> beginnings[] = {
        [this] { clock.advance(200ms); },
        [this] {
            waitForDeal();
            // The finger stays down, so the table goes while the card is held; the release comes
            // after.
            phone.press(grip("sq"));
            phone.moveTo(behind("h2"));
            clock.advance(200ms);
        },
        [this] {
            waitForDeal();
            pick("closed");
            tapCard("d4");
            press("Discard");
            clock.advance(200ms);
        },
    };
    enterLobby();
    for (const auto& begin : beginnings) {
        local.stack(knownDeal());
        joinTable();
        waitForState(RummyEnums::STATE_PLAY);
        begin();
        // The server ends a round that the player did not want to outlast.
        phone.all<table::QVRummyGameScreen>().at(0)->gameMessageModel().dontPlayNextGame = true;
        local.send(Channel::Table, "round_id", {{"round_id", 9}});
        clock.advance(10ms);
        phone.moveTo({100, 100});
        phone.release();
        // A minute gives timers and animations left over from the closed table the time to fire
        // and show themselves.
        clock.advance(60s);
        EXPECT_TRUE(isInLobby());
    }
}

} // namespace
} // namespace rummy::test
