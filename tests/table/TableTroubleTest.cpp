/*
 * Puts the whole client through lost connections, refused moves and messages that come late, twice
 * or out of order, and checks that the player can go on. Trouble plays against the local server
 * with a known deal, and cuts or stalls its channels. ScriptedTrouble has no game behind it: the
 * test sends the server's messages through peer() and reads what the client sent back. In both,
 * what the client shows is compared with what went over the wire. Simulated time has to be
 * advanced for a reaction that is not immediate.
 */
#include "table/ScriptedTable.h"
#include "table/StackedGameTest.h"
#include "table/cards/Piles.h"
#include "table/seats/Avatar.h"

namespace rummy::test {
namespace {

using core::Json;
using Channel = LocalServer::Channel;

// The first notice stands for a lost table connection. The second joins it when the lobby's
// connection is lost as well.
constexpr auto RECONNECTING = "Reconnecting to game server. Please wait..";
constexpr auto WAITING = "Please wait...";

// Adds the switching of the internet to the known game. The channels of the local server are cut
// separately, since a socket may outlive a short loss of the internet.
class Trouble : public StackedGameTest {
public:
    // The flag changes before the event goes out, so that a listener that looks at the network
    // finds the new state. The wait ends when the client has taken notice, and three more seconds
    // let its reaction play out.
    void setOnline(bool isOnline) {
        network.isOnline = isOnline;
        network.dispatch(platform::Network::NETWORK_CHANGE);
        waitUntil([&] { return appModel.isConnected == isOnline; });
        clock.advance(3s);
    }
};

// The cut comes after the pick and before the discard, when the hand holds 14 cards. Discarding
// the card just picked shows that the turn as well as the hand came back.
TEST_F(Trouble, AConnectionCutInMidTurnComesBackWithTheSameHand) {
    startKnownGame();
    press("Sort");
    pick("closed");
    const std::string hand = handOnScreen();

    // The internet is there, but the game server takes no connection.
    const auto serve = std::exchange(network.onConnection, [](FakeConnection&) {});
    local.drop(Channel::Table);
    waitUntil([this] { return phone.shows(RECONNECTING); }, 30s);
    phone.screenshot("trouble-reconnecting");
    network.onConnection = serve;
    waitUntil([this] { return !phone.shows(RECONNECTING); }, 30s);
    clock.advance(1s);
    phone.screenshot("trouble-back");
    EXPECT_EQ(handOnScreen(), hand);
    discard("d4");
    // startKnownGame emptied the journal, so this is the one discard sent since the deal.
    EXPECT_EQ(onWire("discard"), R"({"card":"d4"})");
    waitForTurn();
    expectServersHand();
}

// Each channel has its own notice, and the two can be up at the same time, so they must not cover
// one another.
TEST_F(Trouble, WithBothConnectionsLostBothNoticesCanBeRead) {
    startKnownGame();
    const auto serve = std::exchange(network.onConnection, [](FakeConnection&) {});
    local.drop(Channel::Table);
    local.drop(Channel::Lobby);
    waitUntil([this] { return phone.shows(RECONNECTING) && phone.shows(WAITING); }, 30s);
    phone.screenshot("trouble-both-connections-lost");
    // Both boxes are measured against the stage, because boxes in the coordinates of different
    // parents could not be compared.
    const auto box = [this](std::string_view text) { return phone.find(text).boundsIn(phone.stage()); };
    EXPECT_FALSE(box(RECONNECTING).overlaps(box(WAITING)));

    network.onConnection = serve;
    waitUntil([this] { return !phone.shows(RECONNECTING) && !phone.shows(WAITING); }, 40s);
    letCardsRest();
    expectServersHand();
}

TEST_F(Trouble, APickThatWasLostWithTheConnectionCanBeMadeAgain) {
    startKnownGame();
    // The channel goes silent instead of closing, so the pick goes unanswered and the client has
    // to find out by itself that the connection is dead.
    local.stall(Channel::Table);
    pick("open");
    // The journal was emptied after the deal, so a table configuration in it means that the client
    // has connected anew.
    waitUntil([this] { return !local.sent("table_config").empty(); }, 40s);
    clock.advance(2s);
    pick("open");
    // 13 cards dealt and one picked. The lost pick must not count as well, nor block the second.
    EXPECT_EQ(cards(handOnScreen()).size(), 14u);
    expectServersHand();
}

// The picked "h5" completes the run of hearts, which leaves "sq" as the card to show. The refresh
// falls between show and declare, and the 13 cards must return in the same groups for the declare
// to win.
TEST_F(Trouble, ARefreshConnectsAnewAndADeclareSurvivesIt) {
    startKnownGame();
    pick("open");
    arrange(rules::fromHandText("sk,dk,ck&d9,s9,h9&c6,c7,c8&h2,h3,h4,h5"));
    show("sq");
    press("refresh");
    clock.advance(1s);
    // Exactly one, so the refresh made a new connection and did not make several.
    EXPECT_EQ(local.sent("table_config").size(), 1u);
    EXPECT_EQ(handOnScreen(), WINNING_HAND);
    declare();
    EXPECT_EQ(local.player()->result->word, "winner");
}

// The wording is chosen by what is on screen when the connection goes: at the table it mentions
// autoplay, in the lobby it does not, although the game still runs.
TEST_F(Trouble, TheOfflineNoticeSpeaksOfTheGameOnlyWhileItIsInSight) {
    startKnownGame();
    setOnline(false);
    EXPECT_TRUE(phone.showsTextWith("autoplay mode"));
    phone.screenshot("trouble-offline");
    setOnline(true);
    pickFromMenu("Back to Lobby");
    setOnline(false);
    EXPECT_TRUE(phone.showsTextWith("App will resume automatically"));
}

TEST_F(Trouble, ALossOfTheInternetThatTheSocketSurvivesDoesNotCostTheTurn) {
    startKnownGame();
    setOnline(false);
    setOnline(true);
    // No new configuration means that the old socket is still in use, which the rest of the test
    // relies on.
    ASSERT_TRUE(local.sent("table_config").empty());
    EXPECT_FALSE(phone.shows(RECONNECTING));
    pick("open");
    EXPECT_EQ(onWire("pick"), R"({"pile":"open"})");

    // The handler is not put back, so from here the table cannot be reached again.
    network.onConnection = [](FakeConnection&) {};
    local.drop(Channel::Table);
    waitUntil([this] { return phone.shows(RECONNECTING); }, 30s);
    // The return of the internet alone must not take the notice away.
    setOnline(false);
    setOnline(true);
    EXPECT_TRUE(phone.shows(RECONNECTING)) << "this time the socket is gone";
}

// Plays a real game to collect messages, then sends them in random order while touching random
// places. There is one expectation at the end, that the client is still at its table; a crash on
// the way fails the test by itself.
TEST_F(Trouble, MessagesInAnyOrderUnderAnyTouchesBreakNothing) {
    // Replaces the passive style that the base class sets, so that the opponents play properly and
    // the game yields a wider range of messages.
    local.house.computerStyle = devserver::ComputerStyle::Sound;
    startGame();
    playGame();
    std::vector<std::pair<std::string, Json>> messages;
    for (const char* name :
         {"table_config", "round_id", "game_id", "state", "seats", "toss", "dealer", "cut", "hand", "joker",
          "open_card", "turn", "pick", "discard", "show", "meld", "score"}) {
        const auto sent = local.sent(name);
        // Takes at most eight messages of a class, spread over the game, so that frequent ones do
        // not crowd out the rest. With 20 sent the step is 1 + 20 / 8 = 3, which picks 0, 3, 6 and
        // so on up to 18.
        for (std::size_t index = 0; index < sent.size(); index += 1 + sent.size() / 8)
            messages.emplace_back(name, sent[index]);
    }
    // These carry nothing but a player, so the client also meets messages whose other fields are
    // absent.
    for (const char* name : {"version", "drop", "winners", "split", "rejoin", "auto_play", "state_extended"})
        messages.emplace_back(name, Json{{"player_id", PLAYER}});

    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Below the title bar, which lies along the right edge of the upright screen.
    const auto anywhere = [&random] {
        return platform::Point{1.0 * (random() % 550), 1.0 * (random() % 960)};
    };
    for (int step = 0; step < 1500; ++step) {
        const auto& [name, data] = messages[random() % messages.size()];
        local.send(Channel::Table, name, data);
        // One step in four drags, the others tap.
        step % 4 == 0 ? phone.drag(anywhere(), anywhere(), 150ms) : phone.tap(anywhere());
    }
    EXPECT_TRUE(isAtTable());
}

/// A table whose server says only what the test makes it say.
class ScriptedTrouble : public ClientTest, public CardsOnScreen {
public:
    // Thirteen cards in four groups, with "&" between groups. handOnScreen writes a hand in the
    // same form, so the two can be compared directly.
    static constexpr auto HAND = "h2,h3,h4&c6,c7,c8&d9,s9,h9&sk,dk,ck,sq";

    // Leaves the player, asha, in place 1 of a two-seat "101" game in play, with the turn, the
    // hand and "h5" open. The tests start from there.
    ScriptedTrouble() : CardsOnScreen(phone) {
        startInLobby();
        SocketIoPeer& peer = giveTable(lobbyRow("101", 2), "77");
        // In the reverse of the order in which they make sense.
        peer.send("turn", {{"player_id", ALIAS}});
        // Goes through the member peer(), which looks up table "77", so the table must have been
        // given before.
        sendHand(HAND);
        peer.send("open_card", {{"open_card", "h5"}});
        peer.send("joker", json(R"({"open_joker": "sa", "jokers": ["sa", "ha", "da", "ca"]})"));
        peer.send("state", {{"state", "play"}, {"remaining_time", 45}});
        peer.send(
            "seats",
            json(R"({"seats": [{"id": "ravi", "state": "playing"}, {"id": "asha", "state": "playing"}]})"));
        // Nothing is dealt on screen until the configuration arrives. The messages above have to
        // be kept until then and applied afterwards.
        EXPECT_EQ(handOnScreen(), "");
        peer.send("table_config", ScriptedTable::configData("101", 2));
        clock.advance(2s);
    }

    SocketIoPeer& peer() { return table("77"); }

    // The same cards go out twice, once as a flat list and once in their groups.
    void sendHand(std::string_view text) {
        const auto groups = rules::fromHandText(text);
        peer().send("hand", {{"hand", rules::flatten(groups)}, {"meld_groups", groups}});
    }

    // Ten milliseconds let the tap take effect and hardly move a countdown, so the seconds that a
    // test expects still hold.
    void press(std::string_view name) {
        phone.tap(name);
        clock.advance(10ms);
    }

    void tapOpenPile() {
        phone.tap(*phone.all<table::OpenDeck>().at(0));
        clock.advance(10ms);
    }

    // Plays both sides of a pick: the touch, and the server's answer that gives "h5" to the player
    // and turns up "c2". It expects the player to be on turn with "h5" open, as the constructor
    // leaves things.
    void pickOpenCard() {
        tapOpenPile();
        peer().send("pick", {{"player_id", ALIAS}, {"pile", "open"}, {"card", "h5"}, {"open_card", "c2"}});
        clock.advance(1s);
    }

    // The name finds the picture inside the button, so the state is read from its parent. If the
    // parent were no button, the cast to a reference would throw and fail the test.
    bool mayLeave() {
        return dynamic_cast<platform::Button&>(*phone.find("leavetable").parent()).isEnabled();
    }

    /// Ravi wins the round, and the player answers Yes to the next one.
    void chooseTheNextRoundAfterRaviWins() {
        // The question about the next round belongs to the winners' window, so both messages must
        // come before the Yes.
        peer().send("state", {{"state", "winner"}});
        peer().send("winners", json(R"({"winners_details": [{"id": "ravi", "is_winner": true}]})"));
        press("Yes");
    }
};

TEST_F(ScriptedTrouble, MessagesBeforeTheConfigurationAreReplayedAndALaterHandStillCounts) {
    EXPECT_EQ(handOnScreen(), HAND);
    EXPECT_EQ(openPile(), "h5");
    EXPECT_TRUE(phone.shows("ravi") && phone.showsTextWith("101 Pool"));
    phone.screenshot("trouble-replayed");

    // Differs from HAND in its last card, "d2" for "sq". The hand that was replayed must not shut
    // out a later one.
    constexpr auto CORRECTED = "h2,h3,h4&c6,c7,c8&d9,s9,h9&sk,dk,ck,d2";
    peer().send("state", {{"state", "play"}, {"remaining_time", 45}});
    sendHand(CORRECTED);
    EXPECT_EQ(handOnScreen(), CORRECTED);
}

// The server puts the code after a "+" behind its words. A known code has its own reaction, and
// any other brings up the server's words. Codes are case-sensitive, as "WrongTurn" and "wrongturn"
// show. A null answer marks a reaction that opens no window, so there is nothing to close.
TEST_F(ScriptedTrouble, EachErrorCodeHasItsReactionAndPickingGoesOn) {
    const struct {
        const char* code;
        const char* shown;
        const char* answer;
    } cases[] = {
        {"joker_picked", "You can not pick a Joker card", nullptr},
        {"WrongTurn", "Please select a card to discard", nullptr},
        {"caution", "you will forfeit your bet amount", "No"},
        {"InsufficientBalance", "Want to refill chips now?", "No"},
        {"CantSitNow", "The server's words", "Ok"},
        {"wrongturn", "The server's words", "Ok"},
        {"", "The server's words", "Ok"},
        {"BuyinFailure", "Want to refill chips now?", "Yes"},
    };
    for (const auto& [code, shown, answer] : cases) {
        SCOPED_TRACE(code);
        // With the record emptied, the single "pick" below proves that the error before it has
        // released the pile. A pick still held as unanswered would send nothing.
        peer().clearReceived();
        tapOpenPile();
        EXPECT_EQ(peer().receivedClasses(), std::vector<std::string>{"pick"});
        peer().sendError(std::string("The server's words+") + code);
        EXPECT_TRUE(phone.showsTextWith(shown));
        if (answer)
            press(answer);
        else
            EXPECT_FALSE(phone.shows("Game Information"));
    }
    clock.advance(1s);
    // The Yes to the refill leads to the lobby. That row must therefore stay last, as there is no
    // pile to tap afterwards.
    EXPECT_TRUE(phone.shows("Welcome asha"));
}

TEST_F(ScriptedTrouble, ARefusedDiscardOrShowLeavesTheTurnAsItWas) {
    pickOpenCard();
    const std::string hand = handOnScreen();
    // "Busy" is a code without a reaction of its own, so the refusal opens a window that Ok
    // closes.
    const auto refuse = [this] {
        clock.advance(10ms);
        peer().sendError("Not now+Busy");
        press("Ok");
    };
    // Dropping a card on the open pile discards it, which is the first of the two discards counted
    // at the end.
    phone.drag(grip("sq"), Phone::centerOf(*phone.all<table::OpenDeck>().at(0)));
    refuse();
    EXPECT_EQ(handOnScreen(), hand);

    tapCard("sq");
    press("SHOW");
    press("Yes");
    refuse();
    // The card is not tapped again: the refused show has to leave it selected for this button to
    // discard it.
    press("Discard");
    EXPECT_EQ(peer().received("show").size(), 1u);
    EXPECT_EQ(peer().received("discard").size(), 2u);
}

// A declare takes the cards off the screen before the server has answered, so the client must be
// able to put them back in their groups.
TEST_F(ScriptedTrouble, ARefusedDeclareBringsTheHandBackUntilOneIsTaken) {
    peer().send("state", {{"state", "meld"}});
    peer().send("meld", {{"player_id", "ravi"}, {"valid", true}});
    const auto declare = [this] {
        press("DECLARE");
        press("Yes");
        EXPECT_EQ(handOnScreen(), "");
    };
    declare();
    peer().sendError("Not now+Busy");
    press("Ok");
    EXPECT_EQ(handOnScreen(), HAND);
    declare();
    // The second declare carries the same data as the first, so nothing was lost while the cards
    // were away.
    EXPECT_EQ(peer().received("meld").at(1), peer().received("meld").at(0));

    // Once the server has confirmed the declare, an error that comes later concerns something else
    // and must not bring the cards back.
    peer().send("meld", {{"player_id", ALIAS}, {"valid", true}});
    peer().sendError("Not now+Busy");
    EXPECT_EQ(handOnScreen(), "");
}

// After the Yes, a seats list without the player makes the client ask for a place. The choice
// holds through a leave that was broken off, and ends with one that was carried out.
TEST_F(ScriptedTrouble, WhoChoseTheNextRoundIsSeatedAgainUnlessTheyHaveLeft) {
    const Json withoutPlayer = json(R"({"seats": [{"id": "ravi", "state": "playing"}, null]})");
    chooseTheNextRoundAfterRaviWins();
    peer().send("seats", withoutPlayer);
    // Ends the test if nothing was sent, since the next line reads the first entry.
    ASSERT_EQ(peer().received("sit").size(), 1u);
    EXPECT_EQ(peer().received("sit")[0]["seat_id"], 1);

    // Warned of the loss, the player stays, and keeps the choice.
    const Json withPlayer = json(R"({"seats": [null, {"id": "asha", "state": "waiting"}]})");
    peer().send("seats", withPlayer);
    press("leavetable");
    press("Yes");
    peer().sendError("Leaving now forfeits the bet+caution");
    clock.advance(10ms);
    press("No");
    peer().send("seats", withoutPlayer);
    // The answer No to the warning cancels the leave, so the choice still stands and the second
    // request goes out.
    EXPECT_EQ(peer().received("sit").size(), 2u);

    peer().send("seats", withPlayer);
    press("leavetable");
    press("Yes");
    peer().send("seats", withoutPlayer);
    // Still two: the leave was not refused this time, so the free place no longer interests the
    // client.
    EXPECT_EQ(peer().received("sit").size(), 2u);
    EXPECT_EQ(peer().received("leave").size(), 2u);
}

// The seats list replaces asha with uma, which turns the player into a watcher before the round
// ends.
TEST_F(ScriptedTrouble, AWatcherIsNotAskedToPlayAnotherRoundAndTakesNoSeat) {
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"}, {"id": "uma"}]})"));
    peer().send("state", {{"state", "winner"}});
    peer().send("winners", json(R"({"winners_details": [{"id": "ravi", "is_winner": true}]})"));
    EXPECT_TRUE(phone.shows("CONGRATULATIONS") && phone.shows("ravi"));
    EXPECT_FALSE(phone.shows("You want play another round?") || phone.shows("Yes"));
    press("Ok");
    EXPECT_FALSE(phone.shows("CONGRATULATIONS"));
    // A place is free here, which would draw a request from a player who had chosen the next
    // round.
    peer().send("seats", json(R"({"seats": [null, {"id": "uma", "state": "playing"}]})"));
    EXPECT_EQ(peer().received("sit").size(), 0u);
}

TEST_F(ScriptedTrouble, TheLeaveLockAndTheLeaveQuestionHoldOverTheTitleBar) {
    // The second after each press lets the menu finish moving before the next one.
    const auto pressInTurn = [this](std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            press(name);
            clock.advance(1s);
        }
    };
    peer().send("state", {{"state", "starting"}, {"remaining_time", 20}});
    // 20 seconds less 11 leave 9, inside the last ten, in which a seated player may not leave.
    clock.advance(11s);
    EXPECT_FALSE(mayLeave());
    // Four presses take about four seconds, so some five remain and the lock is still due on the
    // return.
    pressInTurn({"menu", "Back to Lobby", "menu", "Back to Game"});
    EXPECT_FALSE(mayLeave()) << "the return to the table lifts no lock";

    peer().send("state", {{"state", "wait_for_players"}});
    EXPECT_TRUE(mayLeave());
    // With the question open, neither of the two menus may react to a press.
    pressInTurn({"leavetable", "menu", "sortMenu"});
    EXPECT_FALSE(phone.shows("Back to Lobby"));
    EXPECT_FALSE(phone.shows("Lasthand"));
    EXPECT_TRUE(phone.showsTextWith("Are you sure you want to leave the table"));
    phone.screenshot("trouble-leave-question");
    // The menu answers again after the No, so it was held back by the question and not disabled
    // for good.
    pressInTurn({"No", "menu"});
    EXPECT_TRUE(phone.shows("Back to Lobby"));
}

TEST_F(ScriptedTrouble, TheTickerTellsOfPlayersWhoAreCutOffOrHaveLeft) {
    peer().send("turn", {{"player_id", "ravi"}});
    // The message names nobody. The ticker has to take the name from the turn sent just before.
    peer().send("state_extended");
    EXPECT_TRUE(phone.shows("ravi has got disconnected. Please wait 45 seconds to reconnect"));
    // The notice comes from comparing lists: ravi held a place in the last one and is missing from
    // this one.
    peer().send("seats", json(R"({"seats": [null, {"id": "asha", "state": "playing"}]})"));
    EXPECT_TRUE(phone.shows("ravi has left the table"));
}

TEST_F(ScriptedTrouble, AWatcherMayLeaveInTheLastSecondsAndTheWalletIsAskedForAfter) {
    peer().send("state", {{"state", "wait_for_players"}});
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"}, null]})"));
    peer().send("state", {{"state", "starting"}, {"remaining_time", 12}});
    // 12 seconds less 5 leave 7, a time at which a seated player would be locked in.
    clock.advance(5s);
    EXPECT_TRUE(phone.shows("Game starts in 7 seconds"));
    EXPECT_TRUE(mayLeave()) << "nothing is at stake for who only watches";

    // Drops earlier requests, so that the balance call counted below belongs to the leave.
    network.clearRequests();
    press("leavetable");
    press("Yes");
    EXPECT_EQ(peer().received("leave").back(), json(R"({"force": true})"));
    // The table closes at once, without waiting for an answer from the server.
    EXPECT_FALSE(phone.shows("leavetable"));
    EXPECT_EQ(network.callsOf("wallet.get_balance").size(), 1u);
}

TEST_F(ScriptedTrouble, WhoIsStoodUpAsTheStartCountsDownMayLeave) {
    // The order of a round's end at which the player did not refill: the stand, the countdown, and only
    // then the seats without the player.
    peer().send("stand", {{"player_id", ALIAS}});
    // Five seconds are already inside the locked time, so the lock applies as soon as this message
    // arrives.
    peer().send("state", {{"state", "starting"}, {"remaining_time", 5}});
    EXPECT_FALSE(mayLeave()) << "still seated for the coming deal";
    // The list without the player has to lift a lock that is already in force, while the countdown
    // goes on from 5 to 4.
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"}, null]})"));
    clock.advance(1s);
    EXPECT_TRUE(phone.shows("Game starts in 4 seconds"));
    EXPECT_TRUE(mayLeave()) << "nothing is at stake for who only watches";

    press("leavetable");
    press("Yes");
    EXPECT_EQ(peer().received("leave").back(), json(R"({"force": true})"));
}

TEST_F(ScriptedTrouble, AStartWhoseTimeIsUpSaysSo) {
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"}, null]})"));
    peer().send("state", {{"state", "wait_for_players"}});
    EXPECT_TRUE(phone.shows("Waiting for 1 more player(s)"));
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"},
                                             {"id": "asha", "state": "playing"}]})"));
    // A start at or past its time shows 0, not a negative number or an empty ticker, and keeps the
    // player locked in.
    for (const double remaining : {0.0, -3.0}) {
        peer().send("state", {{"state", "starting"}, {"remaining_time", remaining}});
        EXPECT_TRUE(phone.shows("Game starts in 0 seconds")) << remaining;
        EXPECT_FALSE(mayLeave());
    }
}

// For another player's show the ticker gives the name, and for the player's own it says what to do
// next.
TEST_F(ScriptedTrouble, TheTickerNamesWhoShowedWhicheverComesFirstTheStateOrTheShow) {
    peer().send("table_config", ScriptedTable::configData("101", 6));
    peer().send("seats",
                json(R"({"seats": [{"id": "ravi", "state": "playing"}, {"id": "asha", "state": "playing"},
                                            {"id": "uma", "state": "playing"}]})"));
    // A replay after a reconnect tells the state before the show.
    peer().send("turn", {{"player_id", "ravi"}});
    // The state alone does not say who showed, so the ticker must not guess from the turn.
    peer().send("state", {{"state", "show"}, {"remaining_time", 30}});
    EXPECT_FALSE(phone.showsTextWith("has placed a show"));
    peer().send("show", {{"player_id", "ravi"}});
    EXPECT_TRUE(phone.shows("ravi has placed a show. Please wait while we validate the cards"));

    // A wrong show sends the game back to play. The ticker must forget ravi before the player's
    // own show follows.
    peer().send("meld", {{"player_id", "ravi"}, {"valid", false}, {"show_result", "wrong_show"}});
    peer().send("state", {{"state", "play"}, {"remaining_time", 45}});
    peer().send("turn", {{"player_id", ALIAS}});
    pickOpenCard();
    tapCard("sq");
    press("SHOW");
    press("Yes");
    peer().send("state", {{"state", "show"}, {"remaining_time", 30}});
    peer().send("show", {{"player_id", ALIAS}});
    EXPECT_TRUE(phone.shows("Please group your cards into sequences/sets and click on the Declare button."));
    EXPECT_TRUE(phone.shows("DECLARE"));
    phone.screenshot("trouble-own-show-ticker");
}

// The turn comes before any dealer is known, and the missing dealer must not be taken for seat 0.
TEST_F(ScriptedTrouble, NoDealerIsMarkedUntilTheServerNamesOne) {
    peer().send("turn", {{"player_id", ALIAS}});
    EXPECT_FALSE(phone.shows("dealericon"));
    phone.screenshot("trouble-no-dealer-yet");
    peer().send("dealer", {{"seat_id", 0}});
    peer().send("turn", {{"player_id", "ravi"}});
    const auto seats = phone.all<table::Avatar>();
    // A seat view may have no player, so the data is checked before the name is read.
    const auto ravi = std::ranges::find_if(
        seats, [](const table::Avatar* seat) { return seat->seatData() && seat->seatData()->id == "ravi"; });
    ASSERT_NE(ravi, seats.end());
    // Measured in the coordinates of ravi's seat, so the icon is tied to that seat wherever it
    // lies on the table.
    EXPECT_TRUE(phone.find("dealericon").boundsIn(**ravi).overlaps({120, 40, 40, 20}));
}

// A question that makes sense only on the player's turn must close with it, or a late Yes would
// ask for a show out of turn.
TEST_F(ScriptedTrouble, AShowQuestionGoesWhenTheTurnHasPassed) {
    pickOpenCard();
    tapCard("sq");
    press("SHOW");
    EXPECT_TRUE(phone.shows("Do you want to place a show?"));
    // Time is up: the server has played the turn.
    peer().send("discard", {{"player_id", ALIAS}, {"card", "sq"}});
    peer().send("turn", {{"player_id", "ravi"}});
    clock.advance(1s);
    EXPECT_FALSE(phone.shows("Do you want to place a show?"));
    phone.screenshot("trouble-show-question-outdated");

    // An advance drop is asked off the turn, and stays.
    press("DropNormal");
    // Another message about the turn must not close this question, which was opened while ravi was
    // playing.
    peer().send("turn", {{"player_id", "ravi"}});
    EXPECT_TRUE(phone.shows("Are you sure you want to drop on your turn?"));
}

// Seats lists may come in quick succession. One request stays open until an answer arrives, so the
// second list without the player sends nothing.
TEST_F(ScriptedTrouble, ASeatForTheNextRoundIsAskedForOnceUntilTheServerAnswers) {
    const Json withoutPlayer = json(R"({"seats": [{"id": "ravi", "state": "playing"}, null]})");
    chooseTheNextRoundAfterRaviWins();
    peer().send("seats", withoutPlayer);
    peer().send("seats", withoutPlayer);
    EXPECT_EQ(peer().received("sit").size(), 1u);
    peer().sendError("You cannot take this seat now+CantSitNow");
    press("Ok");
    // The refusal has settled the first request, so the next list may send another, which makes
    // two.
    peer().send("seats", withoutPlayer);
    EXPECT_EQ(peer().received("sit").size(), 2u);

    // A configuration damaged on the way leaves fewer places than the server's list, which holds the player.
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"}, null,
                                            {"id": "asha", "state": "playing"}]})"));
    // The player stands third in a list for a table configured with two places. Counting just the
    // configured places would miss the player and send a third request.
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"}, null,
                                            {"id": "asha", "state": "playing"}]})"));
    EXPECT_EQ(peer().received("sit").size(), 2u);
}

// The refill is sent and the server never mentions it again. The client has to conclude from the
// stand and the new countdown that it was not taken.
TEST_F(ScriptedTrouble, ARefillThatTheServerLetsPassIsReported) {
    peer().send("table_config", ScriptedTable::configData("strikes", 2));
    peer().send("seats",
                json(R"({"seats": [{"id": "ravi", "state": "playing", "locked_amount": {"Chips": 500}},
                                            {"id": "asha", "state": "playing", "locked_amount": {"Chips": 30}}]})"));
    peer().send("state", {{"state", "score"}, {"remaining_time", 20}});
    // The place in the refill window depends on can_refill. Asha's own entry has it, so the window
    // opens.
    peer().send("score", json(R"({"score": [{"id": "asha", "can_refill": true, "game_result": "dropped"},
                                            {"id": "ravi", "can_refill": true, "game_result": "winner"}]})"));
    EXPECT_TRUE(phone.shows("Refill Chips"));
    press("Ok");
    ASSERT_EQ(peer().received("refill").size(), 1u);

    // The server stands the player up without a word of the refill, and counts down to the next deal.
    peer().send("stand", {{"player_id", ALIAS}});
    peer().send("state", {{"state", "starting"}, {"remaining_time", 5}});
    clock.advance(2s);
    EXPECT_TRUE(phone.showsTextWith("refill was not taken"));
    phone.screenshot("trouble-refill-not-taken");
    press("Ok");
    // The report was answered with Ok, and the list that confirms the lost seat must not raise it
    // again.
    peer().send("seats", json(R"({"seats": [{"id": "ravi", "state": "playing"}, null]})"));
    EXPECT_FALSE(phone.showsTextWith("refill was not taken"));
}

// The answer to the warning comes when the player no longer has a seat. The forced leave is still
// sent, but the table must close by itself instead of waiting for a stand that has already been
// received.
TEST_F(ScriptedTrouble, AForfeitAnsweredAfterTheServerHasStoodThePlayerUpClosesTheTable) {
    press("leavetable");
    press("Yes");
    peer().sendError("Leaving now forfeits the bet+caution");
    clock.advance(10ms);
    EXPECT_TRUE(phone.showsTextWith("you will forfeit your bet amount"));
    // The deal ends while the player reads the question, and the player is stood up with the others.
    peer().send("stand", {{"player_id", ALIAS}});
    peer().send("state", {{"state", "wait_for_players"}});
    press("Yes");
    EXPECT_EQ(peer().received("leave").back(), json(R"({"force": true})"));
    EXPECT_FALSE(phone.shows("leavetable")) << "the server has no stand left to send";
}

} // namespace
} // namespace rummy::test
