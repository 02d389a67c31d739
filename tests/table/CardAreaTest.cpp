/*
 * Plays the phases of a game around the card area, from toss and cut through deal, turns, drops
 * and discard history to the meld preview, and checks what the screen shows and what is asked of
 * the server. Each test sends messages through the table, calls the view directly where no message
 * triggers the step, moves the manual clock to a chosen moment of an animation, and then looks
 * through the phone. As requests() empties its list, each check covers what was asked since the
 * one before. The last test walks through the phases once for each skin and screen.
 */
#include "model/events/GameUIEvent.h"
#include "platform/display/Backdrop.h"
#include "table/CardsTest.h"
#include "table/TableContext.h"
#include "table/cards/MeldPreviewComp.h"
#include "table/cards/Piles.h"
#include "table/cards/ReshuffleComp.h"

namespace rummy::test {
namespace {

using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

class CardArea : public CardsTest {
public:
    void toss() {
        // Meena's null stands for a seat without a toss card; the second that follows lets the
        // other two reach their seats.
        table->state("toss");
        table->send("toss", json(R"({"cards": {"asha": "ha", "meena": null, "ravi": "d3"}})"));
        clock.advance(1s);
    }

    void startCut(const char* cutter) {
        table->send("dealer", {{"seat_id", 1}, {"cut_player_id", cutter}});
        // The cut is shown by a direct call, because neither the dealer message nor the state
        // makes the fixture call checkToShowDeckCut. Calling this again begins a fresh cut, which
        // can be answered once more.
        table->state("cut", 10.6);
        cards->checkToShowDeckCut();
    }

    /// The cards in each layer of the deck that is cut, from the lowest.
    std::vector<std::size_t> deckLayers() {
        std::vector<std::size_t> layers;
        // Objects of other classes may bear the same name, so only a Backdrop counts as a layer;
        // each of its parts is one card.
        for (const auto* object : phone.findAll("back_perspective"))
            if (const auto* stack = dynamic_cast<const platform::Backdrop*>(object))
                layers.push_back(stack->parts().size());
        return layers;
    }

    void tapBothPiles() {
        // With at(0) a missing pile throws and fails the test, where an index would be undefined
        // behaviour.
        phone.tap(*phone.all<table::ClosedDeck>().at(0));
        phone.tap(*phone.all<table::OpenDeck>().at(0));
    }

    /// Opens or closes the discard history from a stand-in for the seat view at that point.
    void tapDiscardsOf(const std::string& player, int seatNumber, Point seatPoint) {
        auto& seat = screen->addChild(ui::QVSprite::getTransparentButton(168, 60));
        seat.setPosition(table::TableCanvas::atSeat(seatNumber, seatPoint));
        cards->showDiscardPanel(player, seatNumber, seat);
        seat.removeFromParent();
    }

    template <class T>
    T& addWindow() {
        // The window is given the model before it joins the screen, and as a later child it is
        // drawn over the cards. The screen owns it, so the reference holds only until the next
        // openTable.
        auto window = platform::makeOwned<T>();
        window->msgModel = &table->model;
        return screen->addChild(std::move(window));
    }
};

TEST_F(CardArea, TossCardsFlyToTheSeatsAndTheDealWaitsForThemToLeave) {
    seatPlayers("101", 2);
    toss();
    EXPECT_EQ(phone.find("ha").boundsIn(*cards).y, 350);
    EXPECT_EQ(phone.find("d3").boundsIn(*cards).x, 433);
    EXPECT_FALSE(phone.shows("back"));

    table->state("play");
    sendDeal(THIRTEEN);
    turn("asha");
    // The deal has arrived in full, yet no hand shows while the toss cards are still leaving; 250
    // ms later they are gone and the hand can be read.
    EXPECT_EQ(handOnScreen(), "");
    clock.advance(250ms);
    EXPECT_EQ(handOnScreen(), THIRTEEN);
    EXPECT_FALSE(phone.shows("d3"));
    // The backs that wait under the last are shown as each sets off.
    clock.advance(130ms);
    // One opponent at a table of two makes 13 backs, so the player's own seat deals none.
    EXPECT_EQ(phone.findAll("backdisable").size(), 13u);
    tapBothPiles();
    EXPECT_THAT(requests(), ElementsAre("pick closed", "pick open"));
}

TEST_F(CardArea, EachSeatDealsFromThirteenBacksOfItsOwnWhichFlySmallAfterTheFirstDeal) {
    const auto flyingBacks = [this] {
        std::vector<double> scales;
        for (auto* back : phone.findAll("backdisable"))
            scales.push_back(back->scaleX());
        return scales;
    };
    // Each seat's first back sets off at once; the others wait under its last, and are drawn from their
    // start.
    const auto expectFlight = [&](double fromScale) {
        // Five opponents with two objects each make 10: the back that has set off and the one that
        // covers the rest. After 125 ms all 5 * 13 = 65 are drawn, and 1500 ms later none is left.
        EXPECT_THAT(flyingBacks(), testing::AllOf(testing::SizeIs(5 * 2), testing::Each(fromScale)));
        clock.advance(125ms);
        EXPECT_THAT(flyingBacks(), testing::SizeIs(5 * 13));
        clock.advance(1500ms);
        EXPECT_THAT(flyingBacks(), IsEmpty());
    };
    seatPlayers();
    table->state("play");
    sendDeal(THIRTEEN);
    expectFlight(1.0);
    // Counted once the first flight is over, so that the equal count after the second shows that a
    // further deal leaves no objects behind.
    const auto objects = platform::Object::liveCount();

    table->send("round_id", {{"round_id", 2}});
    table->state("play");
    sendDeal(THIRTEEN);
    expectFlight(0.2);
    EXPECT_EQ(platform::Object::liveCount(), objects);
}

TEST_F(CardArea, OnlyTheCutterCutsOrSkipsAndOnlyOnce) {
    seatPlayers();
    startCut("ravi");
    EXPECT_TRUE(phone.shows("ravi is cutting the deck. Please wait"));
    EXPECT_FALSE(phone.shows("Skip"));
    // Ravi is the cutter, so the player's touch on the deck must ask for nothing.
    phone.tap("back_perspective");
    EXPECT_THAT(requests(), IsEmpty());

    startCut("asha");
    EXPECT_THAT(deckLayers(), ElementsAre(106u));
    phone.tap("back_perspective");
    phone.tap("Skip");
    // A tap at the middle of the deck cuts at 104, the highest place allowed in 106 cards. The
    // Skip after it sends nothing, and in the next round the order is turned about.
    EXPECT_THAT(requests(), ElementsAre("cut 104"));

    startCut("asha");
    phone.tap("Skip");
    phone.tap("back_perspective");
    EXPECT_THAT(requests(), ElementsAre("skip cut"));
    // The state began with 10.6 s: after 3 s the remaining 7.6 reads 7, and after 12 s it stays at
    // 0 rather than turning negative.
    clock.advance(3s);
    EXPECT_TRUE(phone.shows("7"));
    clock.advance(9s);
    EXPECT_TRUE(phone.shows("0"));
}

TEST_F(CardArea, TheCutBringsTheLowerPartToTheTopOfABoundedDeck) {
    seatPlayers();
    // An absurd number of packs must not decide how many cards are drawn. The deck stops at 212,
    // twice the 106 of the usual one.
    table->game.tableConfigVO.noOfPacks = std::numeric_limits<int>::max();
    startCut("ravi");
    EXPECT_THAT(deckLayers(), ElementsAre(212u));
    table->send("cut", {{"card_index", 40}});
    clock.advance(1500ms);
    // Listed from the lowest: the 40 cards cut off now lie on top of the other 212 - 40 = 172.
    EXPECT_THAT(deckLayers(), ElementsAre(172u, 40u));
}

TEST_F(CardArea, TheDeckIsCutAtTheTopmostCardUnderTheFinger) {
    seatPlayers();
    // Each card shows below the next along the stack's lower edge; none cuts at the lowest card or at the
    // last of the first pack.
    for (const auto& [card, expected] :
         {std::pair(0, ""), {1, "cut 1"}, {3, "cut 3"}, {52, "cut 51"}, {68, "cut 68"}, {105, "cut 104"}}) {
        SCOPED_TRACE(card);
        // A cut is accepted once, so each card needs a new one.
        startCut("asha");
        const auto& stack = dynamic_cast<const platform::Backdrop&>(phone.find("back_perspective"));
        const platform::Rect place = stack.parts().at(static_cast<std::size_t>(card)).second;
        // Just 0.3 above the card's lower edge, in the strip that the next card leaves uncovered;
        // any higher, the touch could meet a card further up.
        phone.tap(stack.localToGlobal({place.center().x, place.bottom() - 0.3}));
        EXPECT_EQ(requests(), *expected ? std::vector<std::string>{expected} : std::vector<std::string>{});
    }
}

TEST_F(CardArea, TheCutOfALaterGameDoesNotShowTheCardsOfTheOneBefore) {
    startGame();
    cards->cleanUp();
    toss();
    startCut("ravi");
    clock.advance(1s);
    // Neither the hand of the game before nor the toss cards may remain under the cut.
    EXPECT_THAT(phone.all<table::CardComp>(), IsEmpty());
}

TEST_F(CardArea, TheOpenCardTakesItsBadgeWhenTheJokerIsCutAfterIt) {
    table->configure("strikes");
    // Asha has no seat here, so there is no hand, and two messages complete the deal. The two
    // badges can then only be those of the cut joker and the open card.
    table->seats({"ravi", "meena", "", "", "", ""});
    table->state("play");
    table->send("open_card", {{"open_card", "da"}});
    EXPECT_THAT(phone.findAll("jokersmall"), IsEmpty());
    table->joker("fj");
    EXPECT_EQ(phone.findAll("jokersmall").size(), 2u);
    EXPECT_EQ(openPile(), "da");
}

TEST_F(CardArea, AWatcherSeesThePilesButHasNoHandAndNoButtons) {
    table->configure("strikes");
    table->seats({"ravi", "meena:dropped", "kiran:waiting", "", "", ""});
    table->state("play");
    table->joker("fj");
    table->send("open_card", {{"open_card", "da"}});
    EXPECT_EQ(openPile(), "da");
    EXPECT_EQ(phone.findAll("jokersmall").size(), 2u);
    clock.advance(130ms);
    // Meena has dropped and kiran is waiting, so only ravi is dealt to: 13 backs instead of 39.
    EXPECT_EQ(phone.findAll("backdisable").size(), 13u);
    EXPECT_TRUE(phone.shows("dropcards"));
    clock.advance(1s);
    // The buttons would bring labels with them, so a screen without any text shows that a watcher
    // is offered none.
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(CardArea, ThePilesAnswerOnThePlayersTurnUnlessADropIsArmed) {
    startGame();
    turn("ravi");
    tapBothPiles();
    phone.tap("DropNormal");
    EXPECT_THAT(requests(), ElementsAre("ask to drop"));
    EXPECT_FALSE(cards->getDropButtonState());

    // Armed during another player's turn, the drop is sent when the player's own turn comes, and
    // the piles stay silent so that no pick goes out along with it.
    cards->showDropSelected(true);
    turn("asha");
    tapBothPiles();
    EXPECT_THAT(requests(), ElementsAre("drop"));

    cards->resetDropButtonState();
    holdPicked("da");
    phone.tap("DropNormal");
    // With a fourteenth card in hand, dropping is no longer possible.
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(CardArea, ADiscardThatIsPickedInFlightNeverLandsOnThePile) {
    startGame();
    holdPicked("da");
    discard("asha", "da");
    // No time passes between the discard and the pick, so the card is still on its way. The pile
    // must show what the server names, here "s4", and the late landing must not cover it.
    pick("ravi", "open", "", "s4");
    clock.advance(1s);
    EXPECT_EQ(openPile(), "s4");

    discard("ravi", "c2");
    pick("asha", "open", "c2", "s4");
    clock.advance(1s);
    EXPECT_EQ(openPile(), "s4");

    discard("ravi", "c3");
    clock.advance(1s);
    EXPECT_EQ(openPile(), "c3");
    // A discard that nobody picks does land, and leaves a single copy once its flight is over.
    EXPECT_EQ(phone.findAll("c3").size(), 1u);
}

TEST_F(CardArea, ARefusedJokerPickExplainsItselfForTwoSeconds) {
    startGame();
    cards->disableSortButton();
    cards->showJokerPickErrorMessage();
    EXPECT_TRUE(phone.shows("You can not pick a Joker card"));
    phone.tap("SortSeqNormal");
    // The message does not block the hand: a sort tapped beneath it still goes out.
    EXPECT_EQ(requests().size(), 1u);
    clock.advance(2s);
    EXPECT_FALSE(phone.shows("You can not pick a Joker card"));
}

TEST_F(CardArea, TheDiscardHistoryStarsWhatAnotherPlayerPicked) {
    startGame();
    turn("ravi");
    pick("ravi", "closed", "");
    discard("ravi", "c2");
    turn("meena");
    // This takes ravi's "c2" from the open pile, which earns that card its star in his history.
    pick("meena", "open", "");
    table->joker("c7");

    tapDiscardsOf("ravi", 1, {767, 7});
    EXPECT_TRUE(phone.shows("Discards - ravi"));
    EXPECT_TRUE(phone.shows("staricon"));
    discard("ravi", "dk");
    // The open panel takes up "dk" on this call, and the new card brings no star of its own.
    cards->updateDiscardSummaryUI();
    EXPECT_TRUE(phone.shows("sc2") && phone.shows("sdk"));
    EXPECT_EQ(phone.findAll("staricon").size(), 1u);

    phone.tap("Close");
    tapDiscardsOf("meena", 2, {577, 7});
    EXPECT_FALSE(phone.shows("sc2"));
    tapDiscardsOf("ravi", 1, {767, 7});
    // Meena's panel is still open, so the call closes it instead of opening ravi's.
    EXPECT_FALSE(phone.showsTextWith("Discards"));
}

TEST_F(CardArea, ADroppedPlayerMayLookAtTheCardsTheyLastHeld) {
    startGame();
    holdPicked("da");
    discard("asha", "h2");
    cards->cleanUpOwnCardsForDrop();
    cards->showMyDropIcon();
    EXPECT_EQ(handOnScreen(), "");
    EXPECT_EQ(openPile(), "h2");

    phone.tap("dropcards");
    // Finding "da" proves that the icon brought the cards back, since a tap on a missing name
    // throws; the tap itself puts them away again.
    phone.tap("da");
    EXPECT_FALSE(phone.shows("da"));

    table->send("meld", {{"player_id", "ravi"}, {"show_result", "wrong_show"}, {"card", "c9"}});
    // Seats -1 and 6 lie outside the table and must draw nothing. Seat 1, ravi's, gets the wrong
    // show icon and seat 2 a plain one, which with the player's own makes two "dropcards".
    for (const int seat : {-1, 1, 2, 6})
        cards->showDropIcon(seat);
    cards->showWrongCardToOpenDeck();
    EXPECT_EQ(phone.findAll("wrongshow").size(), 1u);
    EXPECT_EQ(phone.findAll("dropcards").size(), 2u);
    EXPECT_EQ(openPile(), "c9");
}

TEST_F(CardArea, PointsTablesOfferTheirTwoCheckBoxes) {
    startGame(THIRTEEN, "strikes");
    turn("ravi");
    phone.tap("Drop & Go");
    phone.tap("Don't deal next game");
    EXPECT_THAT(requests(), IsEmpty());
    // This choice is kept in the model and asks nothing of the server.
    EXPECT_TRUE(table->model.dontPlayNextGame);

    turn("asha");
    phone.tap("Drop & Go");
    cards->discardDropAndGo();
    phone.tap("Drop & Go");
    EXPECT_THAT(requests(), ElementsAre("drop and go", "drop and go"));

    cards->cleanUp();
    sendDeal(THIRTEEN);
    // One tick outlives the clean-up and the new deal; the other box starts empty.
    EXPECT_EQ(phone.findAll("toggleSelected").size(), 1u);
}

TEST_F(CardArea, TheMeldPreviewPricesEachGroupThatDoesNotCount) {
    auto& preview = addWindow<table::MeldPreviewComp>();
    std::vector<bool> answers;
    owner.listen(*screen, model::GameUIEvent::MELD_PREVIEW_BUTTON_CLICKED,
                 [&](const bool& isYes) { answers.push_back(isYes); });
    const auto numbersFor = [&](const char* hand) {
        preview.showMeldCards(rules::fromHandText(hand));
        auto texts = phone.texts();
        // Drops titles and button labels and leaves the numbers, in drawing order.
        std::erase_if(texts, [](const std::string& text) { return !std::isdigit(text.front()); });
        return texts;
    };
    // The hearts are the only sequence, so the nines count against the player with 3 * 9 = 27 and
    // the loose pair with 5 + 7 = 12; the total of 39 comes first.
    EXPECT_THAT(numbersFor("h2,h3,h4&d9,s9,h9&c5,d7"), ElementsAre("39", "27", "12"));
    table->configure();
    table->joker("c7");
    // With the sevens wild, "d7" completes a second sequence and the nines count as a set. No
    // group is priced any more, and 2 is the only number.
    EXPECT_THAT(numbersFor("h2,h3,h4&d9,s9,h9&c5,c6,d7"), ElementsAre("2"));
    table->send("show", {{"player_id", "asha"}});
    table->state("show");
    EXPECT_THAT(numbersFor("h2,h3,h4&ck"), ElementsAre("10"));

    phone.tap("No");
    phone.tap("Yes");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(CardArea, NoDeclareBeforeTheHandIsOnTheTableAndNoScoreForNoCards) {
    // After a reconnect in the meld state the declare can be due before the hand is back.
    seatPlayers("101", 2);
    table->state("meld");
    cards->showDeclareButton();
    EXPECT_FALSE(phone.shows("DECLARE"));
    sendDeal(THIRTEEN);
    clock.advance(2s);
    EXPECT_EQ(handOnScreen(), THIRTEEN);
    EXPECT_TRUE(phone.shows("DECLARE")) << "the hand brings it along";

    // The preview of no cards once divided by their width.
    auto& preview = addWindow<table::MeldPreviewComp>();
    // Hidden first, so that only showMeldCards could make it visible again.
    preview.setVisible(false);
    for (const char* groups : {"", "&"}) {
        preview.showMeldCards(rules::fromHandText(groups));
        EXPECT_FALSE(preview.isVisible()) << groups;
    }
}

TEST_F(CardArea, AHandDealtBehindTheUprightLobbyIsLaidOutForTheTable) {
    using core::Global;
    core::GameProps::APP_ORIENTATION = core::Orientation::Portrait;
    std::swap(Global::APP_WIDTH, Global::APP_HEIGHT);
    startGame("ck,h3,c5,d9,h2,fj,s9,sq,c6,h9,d7,h4,sk");
    // Thirteen cards in one group begin at 159 on a table 960 wide, whatever the swapped size of
    // the app says.
    EXPECT_EQ(phone.find("ck").boundsIn(*cards).x, 159);
}

TEST_F(CardArea, EveryPhaseFitsEverySkinAndScreen) {
    for (const auto& setup : ViewSetup::all(true)) {
        // Takes a picture of the phase and fails if a label cannot hold its text, naming the phase
        // and the setup.
        const auto look = [&](const std::string& phase) {
            phone.screenshot("cards-" + phase + "-" + setup.name());
            EXPECT_THAT(phone.truncatedTexts(), IsEmpty()) << phase << " in " << setup.name();
        };
        openTable(setup);
        seatPlayers("strikes");
        toss();
        look("toss");
        startCut("asha");
        table->send("cut", {{"card_index", 40}});
        // Stops in the middle of the movement; the same is done 700 ms into the deal below, which
        // needs up to 1500 ms.
        clock.advance(800ms);
        look("cut");

        // The cut must be off the table before the deal begins.
        cards->cleanDeckCutComp();
        table->state("play");
        sendDeal("ck,h3,c5,d9,h2,fj,s9,sq,c6,h9,d7,h4,sk");
        clock.advance(700ms);
        look("deal");
        table->hand("ht,h3,h4&c5,fj&d9,st&sq,sk&d7,dt&ck,ca");
        holdPicked("s7");
        tapCard("c5");
        cards->showDropIcon(4);
        cards->showAutoPlayIcon(2, true);
        cards->showJokerPickErrorMessage();
        table->game.turnVO.isCardPicked = true;
        table->send("discarded_cards",
                    json(R"({"discarded_cards": {"tara": [["c2", "p"], ["dt", ""], ["fj", ""],
            ["hk", "p"], ["sa", ""], ["s3", ""], ["s5", ""]]}})"));
        tapDiscardsOf("tara", 5, {8, 7});
        look("play");

        auto& reshuffle = addWindow<table::ReshuffleComp>();
        reshuffle.show();
        look("reshuffle");
        // Hidden again, or it would stay in the pictures that follow.
        reshuffle.hide();
        cards->cleanUpOwnCardsForDrop();
        cards->showMyDropIcon("wrong_show");
        phone.tap("wrongshow");
        look("dropped");
        addWindow<table::MeldPreviewComp>().showMeldCards(rules::fromHandText(THIRTEEN));
        look("preview");
    }
}

} // namespace
} // namespace rummy::test
