/*
 * Plays rummy hands through the client's own buttons and cards against a local server, and holds
 * the screen, the messages sent and the server's copy of the hand against one another. A stacked
 * deal makes the cards predictable, so it is stacked before the game that is to use it; the test
 * then waits through the server's states and moves the clock by hand. onWire joins the journal's
 * messages of one class, which is why some tests clear the journal just before the step they
 * check.
 */
#include "table/StackedGameTest.h"
#include "table/cards/Piles.h"
#include "table/cards/TossCards.h"
#include "table/windows/Scoreboard.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::test {
namespace {

using Playing = StackedGameTest;
using rules::RummyEnums;

TEST_F(Playing, FromTheSeatToTheDealWithTwoAndWithSixSeats) {
    for (const int seats : {2, 6}) {
        const auto shot = [&](const char* phase) {
            phone.screenshot(fmt::format("play-{}-{}", seats, phase));
        };
        enterLobby();
        // The second pass expects a single sit in onWire, so the messages of the first pass have
        // to go.
        local.clearJournal();
        local.stack(knownDeal());
        joinTable("101", seats);
        EXPECT_EQ(onWire("sit"), R"({"seat_id":0,"buyin_type":["Chips"],"buyin_amount":0})");
        shot("seated");

        waitForState(RummyEnums::STATE_STARTING);
        clock.advance(2s);
        shot("countdown");
        press("leavetable");
        EXPECT_FALSE(phone.showsTextWith("Are you sure"));

        waitForState(RummyEnums::STATE_TOSS);
        clock.advance(2s);
        EXPECT_EQ(phone.all<table::TossCards>().size(), 1u);
        shot("toss");

        waitForState(RummyEnums::STATE_DECKCUT);
        clock.advance(1s);
        shot("cut");
        // Of two players the first in turn cuts.
        if (seats == 2) {
            press("Skip");
            EXPECT_EQ(onWire("cut"), R"({"card_index":0,"skip":true})");
        }

        waitForState(RummyEnums::STATE_PLAY);
        clock.advance(500ms);
        shot("deal");
        waitForDeal();
        EXPECT_EQ(handOnScreen(), DEALT);
        EXPECT_EQ(openPile(), OPEN_CARD);
        waitForTurn();
        press("Sort");
        shot("turn");
        leaveTable();
        ASSERT_FALSE(isAtTable());
    }
}

TEST_F(Playing, TheCutterTapsTheDeck) {
    startKnownGame("101", 2);
    // With two seats a drop ends the game, and the next one comes to its cut with this player as
    // the cutter. Its deal is stacked before the drop so that it is there in time.
    local.stack(knownDeal());
    drop();
    waitForState(RummyEnums::STATE_DECKCUT);
    local.clearJournal();
    phone.screenshot("play-cutter");
    press("back_perspective");
    EXPECT_EQ(onWire("cut"), R"({"card_index":104,"skip":false})");
    waitForDeal();
    expectServersHand();
}

TEST_F(Playing, TheServerFollowsEverySortGroupAndDrag) {
    startKnownGame();
    // Screen and server are held to the same text, so an arrangement that changes on the screen
    // alone fails.
    const auto expectArranged = [this](const char* hand) {
        clock.advance(500ms);
        EXPECT_EQ(handOnScreen(), hand);
        EXPECT_EQ(rules::toHandText(local.hand()), hand);
    };
    press("Sort");
    // The sequence order serves as the reference: it must differ from the dealt order and from the
    // set order, and come back unchanged when sequences are chosen again.
    const std::string bySequence = handOnScreen();
    EXPECT_NE(bySequence, DEALT);
    press("SortSetNormal");
    EXPECT_NE(handOnScreen(), bySequence);
    EXPECT_EQ(rules::toHandText(local.hand()), handOnScreen());
    press("SortSeqNormal");
    expectArranged(bySequence.c_str());

    // The groups are given last first: the kings open this text but end the hand on the screen,
    // which starts with h2,h3,h4.
    arrange(rules::fromHandText("sk,dk,ck,sq&d9,s9,h9&c6,c7,c8&h2,h3,h4"));
    expectArranged("h2,h3,h4&c6,c7,c8&d9,s9,h9&sk,dk,ck,sq");
    local.clearJournal();
    phone.drag(grip("sq"), behind("c7"));
    expectArranged("h2,h3,h4&c6,c7,sq,c8&d9,s9,h9&sk,dk,ck");
    EXPECT_EQ(
        onWire("meld_groups"),
        R"({"meld_groups":[["h2","h3","h4"],["c6","c7","sq","c8"],["d9","s9","h9"],["sk","dk","ck"]]})");
}

TEST_F(Playing, PicksFromEachPileOnceAndDiscardsByButtonAndByDrag) {
    startKnownGame("101", 2);
    // The two taps follow each other with no time between them. The closed pile came first and
    // wins, and the later pick is refused with a message, so a single pick is on the wire.
    phone.tap(*phone.all<table::ClosedDeck>().at(0));
    phone.tap(*phone.all<table::OpenDeck>().at(0));
    clock.advance(500ms);
    pick("open");
    EXPECT_TRUE(phone.shows("Please select a card to discard"));
    EXPECT_EQ(onWire("pick"), R"({"pile":"closed"})");
    discard("d4");
    EXPECT_EQ(openPile(), "d4");
    // The hand equals the dealt one again, since the card drawn from the closed pile was the d4
    // just discarded.
    EXPECT_EQ(handOnScreen(), DEALT);

    waitForTurn();
    EXPECT_EQ(openPile(), "d5");
    pick("open");
    phone.drag(grip("sq"), Phone::centerOf(*phone.all<table::OpenDeck>().at(0)));
    clock.advance(600ms);
    EXPECT_EQ(onWire("pick"), R"({"pile":"closed"} {"pile":"open"})");
    EXPECT_EQ(onWire("discard"), R"({"card":"d4"} {"card":"sq"})");
    EXPECT_EQ(openPile(), "sq");
    expectServersHand();

    phone.tap(*phone.findAll("trash").front());
    // A card in the history is found by its id with an s in front: d4 as sd4, sq as ssq.
    EXPECT_TRUE(phone.shows("Discards - demo") && phone.shows("sd4") && phone.shows("ssq"));
    phone.screenshot("play-history");
}

TEST_F(Playing, AShowIsPreviewedDeclaredAndWins) {
    startKnownGame();
    pick("open");
    press("SHOW");
    EXPECT_TRUE(phone.shows("Please select a card and click on SHOW"));
    // These groups hold 13 of the 14 cards. The one left out, sq, is the card that the show puts
    // down.
    arrange(rules::fromHandText("sk,dk,ck&d9,s9,h9&c6,c7,c8&h2,h3,h4,h5"));
    show("sq");
    EXPECT_EQ(onWire("show"), R"({"card":"sq"})");
    EXPECT_EQ(handOnScreen(), WINNING_HAND);
    phone.screenshot("play-show");

    press("DECLARE");
    phone.screenshot("play-preview");
    press("No");
    EXPECT_EQ(onWire("meld"), "");
    declare();
    EXPECT_EQ(
        onWire("meld"),
        R"({"meld_groups":[["h2","h3","h4","h5"],["c6","c7","c8"],["d9","s9","h9"],["sk","dk","ck"]]})");
    EXPECT_TRUE(phone.shows("Congratulation! You have a valid show"));
    phone.screenshot("play-valid");
    waitForState(RummyEnums::STATE_SCORE);
    EXPECT_EQ(local.player()->result->word, "winner");
    EXPECT_TRUE(phone.showsTextWith("Game Score"));
}

TEST_F(Playing, AWrongShowPutsThePlayerOutAndItsCardOnTheOpenPile) {
    startKnownGame();
    pick("closed");
    // The hand is shown without being arranged into valid groups first, so the declaration fails.
    show("sq");
    declare();
    EXPECT_TRUE(phone.shows("You have placed a wrong show"));
    EXPECT_EQ(openPile(), "sq");
    press("Ok");
    phone.screenshot("play-wrong-show");
    EXPECT_TRUE(phone.shows("wrongshow"));
    EXPECT_EQ(handOnScreen(), "");
}

TEST_F(Playing, ADeclareThatTheServerMakesTakesTheHandAndThePreviewAway) {
    startKnownGame();
    pick("closed");
    show("sq");
    press("DECLARE");
    // The preview stays unanswered until the server declares by itself and the table returns to
    // play. What the player had open must close with it.
    waitForState(RummyEnums::STATE_PLAY);
    EXPECT_FALSE(phone.shows("Meld Confirmation") || phone.shows("DECLARE"));
    EXPECT_EQ(handOnScreen(), "");
}

TEST_F(Playing, ADropGoesOutOnTheTurnAndWaitsForItOtherwise) {
    // The last argument is false because the first question has to come up before the player's
    // turn, whereas tests that leave it out can pick as soon as this call returns.
    startKnownGame("101", 6, false);
    press("DropNormal");
    EXPECT_TRUE(phone.shows("Are you sure you want to drop on your turn?"));
    press("Yes");
    press("DropSelected");
    waitForTurn();
    EXPECT_EQ(onWire("drop"), "") << "a second press takes the drop back";

    // Asked on the turn, and answered when the server has played it.
    press("DropNormal");
    EXPECT_TRUE(phone.shows("Are you sure you want to drop?"));
    // The question is left open until the turn has passed, so the Yes comes too late for it. The
    // drop then waits for the next turn and goes out there once.
    waitUntil([this] { return !local.isPlayersTurn(); });
    press("Yes");
    EXPECT_EQ(onWire("drop"), "");
    waitUntil([this] { return local.player()->result.has_value(); });
    EXPECT_EQ(onWire("drop"), "{}");
    EXPECT_EQ(handOnScreen(), "");
    EXPECT_TRUE(phone.shows("dropcards"));
    phone.screenshot("play-dropped");
}

TEST_F(Playing, AutoPlayKeepsTheHandTrueAndOutdatesTheShowQuestion) {
    startKnownGame();
    pick("closed");
    tapCard("d4");
    press("SHOW");
    EXPECT_TRUE(phone.shows("Do you want to place a show?"));
    waitUntil([this] { return !local.isPlayersTurn(); });
    clock.advance(600ms);
    EXPECT_FALSE(phone.shows("Do you want to place a show?")) << "the turn it was for has run out";
    EXPECT_EQ(onWire("show"), "");
    expectServersHand();

    for (const bool isAutoPlay : {true, false}) {
        // The message is sent straight from the server's side, so the label is tested without
        // waiting for a turn to run out.
        local.send(LocalServer::Channel::Table, "auto_play",
                   {{"player_id", local.table()->deal()->current()->alias()}, {"auto_play", isAutoPlay}});
        clock.advance(10ms);
        EXPECT_EQ(phone.shows("AUTOPLAY"), isAutoPlay);
    }
}

TEST_F(Playing, TheReshuffleIsAnnouncedAndPlayGoesOn) {
    auto deal = knownDeal();
    // One card makes up the whole closed pile, so the first pick empties it and the discard that
    // follows brings on the reshuffle.
    deal.closed = cards("d4");
    deal.isClosedPileComplete = true;
    local.stack(deal);
    startGame();
    pick("closed");
    discard("d4");
    EXPECT_TRUE(phone.showsTextWith("Reshuffling"));
    phone.screenshot("play-reshuffle");
    waitForTurn();
    EXPECT_FALSE(phone.showsTextWith("Reshuffling"));
    pick("closed");
    EXPECT_EQ(cards(handOnScreen()).size(), 14u);
    expectServersHand();
}

TEST_F(Playing, FourteenCardsInSixGroupsLieApartOnTheScreenInEverySkin) {
    for (const ClientSetup& setup : {ClientSetup{},
                                     {.skin = "orbel", .screen = {1080, 2340}},
                                     {.skin = "kesto", .screen = {768, 1024}}}) {
        enterLobby(setup);
        startKnownGame("strikes");
        pick("closed");
        // Two groups of three and four of two make 14 cards, the hand at its fullest, just after a
        // pick.
        arrange(rules::fromHandText("sq,d4&h9,ck&sk,dk&d9,s9&c6,c7,c8&h2,h3,h4"));
        clock.advance(500ms);
        phone.screenshot("play-six-groups-" + setup.skin);
        EXPECT_EQ(handOnScreen(), "h2,h3,h4&c6,c7,c8&d9,s9&sk,dk&h9,ck&sq,d4");
        discard("d4");
        leaveTable();
    }
}

TEST_F(Playing, WholeGamesAgainstSoundPlayersKeepTheServersHandOnTheScreen) {
    local.house.computerStyle = devserver::ComputerStyle::Sound;
    for (const auto& [type, seats] : {std::pair{"201", 6}, {"strikes_no_joker", 2}}) {
        startGame(type, seats);
        for (int game = 0; game < 2; ++game) {
            playGame();
            EXPECT_EQ(handOnScreen(), "");
            EXPECT_TRUE(phone.showsTextWith("Game Score"));
        }
        EXPECT_EQ(local.sent("error").size(), 0u);
        leaveTable();
        local.clearJournal();
    }
}

TEST_F(Playing, TheTitleBarOffersScoresFromTheSecondGameOnAndTheMenuHidesTheBet) {
    startKnownGame("101", 2);
    const auto openSubMenu = [this] {
        press("sortMenu");
        clock.advance(1s);
    };
    openSubMenu();
    EXPECT_FALSE(phone.shows("scoreboard") || phone.shows("Lasthand"));
    press("soundOn");
    EXPECT_FALSE(ui::QVRummySoundManager::getInstance().isMusicOn);
    drop();
    local.stack(knownDeal());
    waitForDeal();

    // The first Lasthand press opens the summary of the game just dropped and the second closes
    // it; the menu is opened anew for each press.
    for (const bool isShown : {true, false}) {
        openSubMenu();
        press("Lasthand");
        EXPECT_EQ(phone.showsTextWith("Game Score"), isShown);
    }
    openSubMenu();
    press("scoreboard");
    EXPECT_EQ(phone.all<table::Scoreboard>().size(), 1u);

    EXPECT_TRUE(phone.shows("prizeIcon"));
    pickFromMenu("Hide Bet");
    EXPECT_FALSE(phone.shows("prizeIcon"));
}

TEST_F(Playing, AWatcherSeesTheGameWithoutAHandAndCannotReport) {
    enterLobby();
    watchTable();
    // A card on the open pile tells that a deal is in progress, without which the empty hand below
    // would prove nothing.
    waitUntil([this] { return !openPile().empty(); });
    clock.advance(5s);
    EXPECT_TRUE(phone.shows("Watch Mode"));
    EXPECT_EQ(handOnScreen(), "");
    phone.screenshot("play-watching");
    pickFromMenu("Report On Players");
    EXPECT_TRUE(phone.shows("In watch mode, you cannot report on player."));
    press("Ok");

    leaveTable();
    EXPECT_EQ(onWire("leave"), R"({"force":true})");
    EXPECT_FALSE(isAtTable());
}

} // namespace
} // namespace rummy::test
