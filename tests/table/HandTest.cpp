/*
 * Lets a player's fingers and the server's messages work on the same hand, and checks that both
 * sides end with the same cards. Taps, drags and buttons go through the phone, and the hand is
 * read back from the screen as text with "&" between groups. A change of arrangement is reported
 * as "groups", while a hand that cannot match the server's is asked for with "hand" instead. Many
 * tests act while a card is still in flight, so the clock steps are part of what they check.
 */
#include "table/CardsTest.h"
#include "table/cards/PlayerCardComp.h"

#include <random>

namespace rummy::test {
namespace {

using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// In the coordinates of the card view; onTable turns it into screen pixels.
constexpr Point OPEN_PILE{595, 170};

class Hand : public CardsTest {
public:
    /// The one request since the last look is the arrangement on the screen, which is this one.
    void expectArranged(const std::string& hand) {
        EXPECT_EQ(handOnScreen(), hand);
        // Must be the only request, so a test has to take earlier ones with requests() before it
        // comes here.
        EXPECT_THAT(requests(), ElementsAre("groups " + hand));
    }
};

TEST_F(Hand, AnUngroupedDealFliesInAndOffersOneBigSort) {
    startGame("ck,h3,c5,d9,h2,fj,s9,sq,c6,h9,d7,h4,sk");
    EXPECT_EQ(handOnScreen(), "ck,h3,c5,d9,h2,fj,s9,sq,c6,h9,d7,h4,sk");
    // Cards that arrive as one group are shown as sent, and nothing is reported until the player
    // arranges them.
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_FALSE(phone.shows("SortSeqNormal"));

    phone.tap("Sort");
    expectArranged("fj&c5,c6&h2,h3,h4&d7,d9&sq,sk&h9,s9&ck");
    EXPECT_FALSE(phone.shows("Sort"));
    phone.tap("SortSetNormal");
    // The sevens are wild, so "d7" leaves the diamonds and joins "fj" at the front.
    EXPECT_THAT(requests(), ElementsAre("groups fj,d7&d9,h9,s9&sk,ck&c5,c6&h2,h3,h4&sq"));
}

TEST_F(Hand, AnyOtherTouchWithdrawsTheBigSortAndStillCounts) {
    startGame("ck,h3,c5,d9,h2,fj,s9,sq,c6,h9,d7,h4,sk");
    tapCard("ck");
    EXPECT_FALSE(phone.shows("Sort"));
    EXPECT_TRUE(phone.shows("SortSeqNormal"));
    EXPECT_EQ(cards->getSelectedCardValue(), "ck");
}

TEST_F(Hand, GroupMakesANewFirstGroupInTheOrderOfTheTaps) {
    startGame("h2,h3,h4,d7&c5,c6,fj&d9,s9,h9&sq,sk&ck");
    tapCard("ck");
    EXPECT_FALSE(phone.shows("Group"));
    tapCard("h3");
    tapCard("sk");
    // The second tap takes "h3" out of the choice again. What remains is "ck" and then "sk", which
    // is their order in the new group although "sk" lies first in the hand; the group that "ck"
    // leaves empty disappears.
    tapCard("h3");
    phone.tap("Group");
    expectArranged("ck,sk&h2,h3,h4,d7&c5,c6,fj&d9,s9,h9&sq");
    EXPECT_FALSE(phone.shows("Group"));
}

TEST_F(Hand, ADraggedCardGoesWhereItIsReleased) {
    startGame();
    phone.drag(grip("d7"), behind("c6"));
    expectArranged("h2,h3,h4&c5,c6,d7,fj&d9,s9,h9&sq,sk,ck");
    // Released on the first card of a group, "fj" goes in front of it.
    phone.drag(grip("fj"), grip("sq"));
    expectArranged("h2,h3,h4&c5,c6,d7&d9,s9,h9&fj,sq,sk,ck");
    phone.drag(grip("h2"), behind("h4"));
    expectArranged("h3,h4,h2&c5,c6,d7&d9,s9,h9&fj,sq,sk,ck");
    // Beyond the last card a new group begins at the right end. The drag after it does the same at
    // the left, and the group that "s9" had to itself is gone.
    phone.drag(grip("s9"), onTable({940, 380}));
    expectArranged("h3,h4,h2&c5,c6,d7&d9,h9&fj,sq,sk,ck&s9");
    phone.drag(grip("s9"), onTable({5, 440}));
    expectArranged("s9&h3,h4,h2&c5,c6,d7&d9,h9&fj,sq,sk,ck");
}

TEST_F(Hand, ACardStaysUnderTheFingerAndGlidesHomeFromNowhere) {
    startGame();
    const Point finger = onTable({200, 180});
    phone.press(grip("h3"));
    phone.moveTo(finger);
    clock.advance(100ms);
    const auto distanceToFinger = [&] {
        const Point offset = Phone::centerOf(phone.find("h3")) - finger;
        return std::hypot(offset.x, offset.y);
    };
    EXPECT_LT(distanceToFinger(), 1);

    // A card picked meanwhile joins the hand but must not pull the held one from the finger.
    holdPicked("da");
    EXPECT_LT(distanceToFinger(), 1);
    phone.release();
    clock.advance(400ms);
    EXPECT_EQ(handOnScreen(), "h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,ck,da");
    // The release was far from the row, so "h3" returns to its place and there is nothing to
    // report.
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Hand, AnUnsteadyTapStillSelects) {
    startGame();
    phone.drag(grip("h3"), grip("h3") + Point{2, 2}, 50ms);
    EXPECT_EQ(cards->getSelectedCardValue(), "h3");
    tapCard("h3");
    // Slower than the first, but it moves just as little and so must still select. The two
    // gestures together report one arrangement, with the order unchanged.
    phone.drag(grip("d7"), grip("d7") + Point{2, 2}, 300ms);
    EXPECT_EQ(cards->getSelectedCardValue(), "d7");
    expectArranged(THIRTEEN);
}

TEST_F(Hand, APickJoinsTheLastGroupAndTheButtonDiscardsIt) {
    startGame();
    tapCard("h2");
    EXPECT_FALSE(phone.shows("Discard"));
    turn("asha");
    // The empty last argument leaves no card on the open pile.
    pick("asha", "open", "s4", "");
    clock.advance(250ms);
    expectArranged("h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,ck,s4");
    EXPECT_EQ(openPile(), "");

    phone.tap("Discard");
    EXPECT_THAT(requests(), ElementsAre("discard h2"));
    // The button only asks; the card leaves when the server's discard arrives.
    EXPECT_THAT(handOnScreen(), testing::StartsWith("h2"));
    discard("asha", "h2");
    // Tapped while "h2" is on its way out, this sort changes nothing: the order expected below is
    // the old one without that card.
    phone.tap("SortSeqNormal");
    clock.advance(500ms);
    expectArranged("h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,ck,s4");
    EXPECT_EQ(openPile(), "h2");
}

TEST_F(Hand, ADropOnTheOpenPileDiscardsThatVeryCopyAndOnlyAfterAPick) {
    startGame("h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,h3");
    phone.drag(grip("h3"), onTable(OPEN_PILE));
    clock.advance(400ms);
    // Without a fourteenth card, the open pile takes nothing.
    EXPECT_THAT(requests(), IsEmpty());

    holdPicked("h3");
    tapCard("h3", 0);
    // There are now three copies: 0 in the first group, 1 dealt last and 2 just picked. Copy 0 is
    // selected, but copy 1 is the one dropped and must be the one that leaves, even though copy 2
    // moves behind "sq" before the server answers.
    phone.drag(grip("h3", 1), onTable(OPEN_PILE));
    EXPECT_THAT(requests(), ElementsAre("discard h3"));
    phone.drag(grip("h3", 2), behind("sq"));
    requests();
    discard("asha", "h3");
    clock.advance(500ms);
    expectArranged("h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,h3,sk,d7");
}

TEST_F(Hand, TheServersDiscardRemovesTheCardThatItNames) {
    startGame();
    holdPicked("da");
    tapCard("h2");
    // The message decides, not the selection: "s9" goes and the chosen "h2" stays.
    discard("asha", "s9");
    tapCard("ck");
    clock.advance(500ms);
    expectArranged("h2,h3,h4&c5,c6,fj&d9,h9&sq,sk,d7,ck,da");

    holdPicked("h2");
    discard("asha", "h2");
    clock.advance(500ms);
    // Of two equal cards, the one just picked leaves and the one in the first group keeps its
    // place.
    expectArranged("h2,h3,h4&c5,c6,fj&d9,h9&sq,sk,d7,ck,da");
}

TEST_F(Hand, AHandThatCannotBeTheServersIsAskedForAndNeverSent) {
    startGame();
    holdPicked("da");
    discard("asha", "s2");
    // "s2" is not in the hand, so no card can be removed and 14 remain where 13 are due. Until the
    // server sends its hand, a sort asks again rather than reporting the wrong cards.
    EXPECT_THAT(requests(), ElementsAre("hand"));
    EXPECT_EQ(openPile(), "s2");
    phone.tap("SortSetNormal");
    EXPECT_THAT(requests(), ElementsAre("hand"));

    table->hand("c2,c3,c4,c5,c6,c7&d2,d3,d4,d5,d6,d7,d8");
    EXPECT_EQ(handOnScreen(), "c2,c3,c4,c5,c6,c7&d2,d3,d4,d5,d6,d7,d8");
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Hand, AShowOfAnEarlierGameDoesNotPassAHandOfTheWrongSize) {
    startGame();
    table->send("show", {{"player_id", "asha"}});
    table->state("score", 10);
    // The next game has no cut.
    startGame();
    holdPicked("da");
    // A second pick without a discard makes fifteen cards, which the show of the game before must
    // not excuse.
    pick("asha", "closed", "ha");
    clock.advance(500ms);
    requests();
    phone.tap("SortSetNormal");
    EXPECT_THAT(requests(), ElementsAre("hand"));
}

TEST_F(Hand, ALaterJokerOrOpenCardDoesNotBringBackTheHandAsDealt) {
    startGame();
    holdPicked("da");
    EXPECT_EQ(phone.findAll("jokersmall").size(), 2u);
    table->send("open_card", {{"open_card", "c2"}});
    table->joker("c9");
    EXPECT_EQ(handOnScreen(), "h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,ck,da");
    // The hand holds three nines but only one seven, so the new joker raises the badges from two
    // to four.
    EXPECT_EQ(phone.findAll("jokersmall").size(), 4u);
    phone.tap("SHOW");
    EXPECT_THAT(requests(), ElementsAre("ask to show"));

    table->send("version");
    // After the clean-up a lone joker calls dealAllCards again, and the old hand must not come
    // back.
    table->joker("c9");
    EXPECT_EQ(handOnScreen(), "");
}

TEST_F(Hand, AShowTakesTheChosenCardAndTheDeclareSendsTheRest) {
    startGame();
    phone.tap("SHOW");
    EXPECT_THAT(requests(), IsEmpty());
    holdPicked("sa");
    tapCard("ck");
    cards->setShowSelected(true);
    EXPECT_FALSE(phone.shows("Discard"));
    // The show is under way with "ck", so these taps must not change the choice. The hand declared
    // below lacks "ck" and still holds "h2".
    tapCard("ck");
    tapCard("h2");
    table->send("show", {{"player_id", "asha"}});
    EXPECT_FALSE(phone.shows("SHOW"));
    EXPECT_FALSE(phone.shows("DropNormal"));
    EXPECT_EQ(openPile(), "s4");

    const std::string hand = "h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,sa";
    phone.tap("DECLARE");
    cards->onMeldPreviewResponse();
    EXPECT_THAT(requests(), ElementsAre("preview " + hand, "meld " + hand));
    EXPECT_EQ(handOnScreen(), "");
}

TEST_F(Hand, ARefusedShowLetsTheTurnGoOn) {
    startGame();
    holdPicked("sa");
    tapCard("ck");
    cards->setShowSelected(true);
    cards->setShowSelected(false);
    phone.tap("SHOW");
    phone.tap("Discard");
    EXPECT_THAT(requests(), ElementsAre("ask to show", "discard ck"));
}

TEST_F(Hand, AnUnknownCardDrawsNothingAndIsStillSentBack) {
    startGame("h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,logo");
    EXPECT_FALSE(phone.shows("logo"));
    // The sort fails on the unknown card, and the hand goes out as it was, so that the server
    // misses none of its cards.
    expectException("sortCards");
    phone.tap("SortSeqNormal");
    EXPECT_THAT(requests(), ElementsAre("groups h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,logo"));
}

TEST_F(Hand, StaysTheServersHandUnderRestlessFingersAndHurriedTurns) {
    startGame();
    auto serverHand = rules::flatten(rules::fromHandText(THIRTEEN));
    // The fixed seed repeats the same run, so a failing step can be found again.
    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return static_cast<double>(random() % limit); };
    for (int step = 0; step < 400; ++step) {
        // Even steps press and then move, which drags; odd steps release and then hover.
        if (step % 2 == 0)
            phone.press(onTable({below(960), 330 + below(100)}));
        else
            phone.release();
        phone.moveTo(onTable({below(960), 150 + below(290)}));
        clock.advance(platform::Seconds(below(250) / 1000));

        if (below(3) == 0 && serverHand.size() == 13) {
            // Only h1 to h4 are picked, so copies of the hand's own hearts are frequent.
            serverHand.emplace_back(rules::Suit::Hearts, 1 + static_cast<int>(below(4)));
            pick("asha", "closed", serverHand.back().text().c_str());
        } else if (below(3) == 0 && serverHand.size() == 14) {
            // Any of the fourteen may go, not just the picked one, and the player's fingers have
            // no say in it.
            std::ranges::shuffle(serverHand, random);
            const auto card = serverHand.back();
            serverHand.pop_back();
            discard("asha", card.text().c_str());
        }
        ASSERT_THAT(requests(), testing::Not(testing::Contains("hand"))) << step;
    }
    clock.advance(1s);
    // The fingers have moved the cards about, so only the contents are compared. The last step was
    // a release, and the second before this lets every flight end.
    EXPECT_TRUE(std::ranges::is_permutation(rules::flatten(rules::fromHandText(handOnScreen())), serverHand));
}

TEST_F(Hand, TheTableCanCloseInTheMiddleOfADealADragAndAGlide) {
    seatPlayers();
    table->state("play");
    sendDeal("ck,h3,c5,d9,h2,fj,s9,sq,c6,h9,d7,h4,sk,da");
    // Part of the deal is still in the air here; the press and the discard add a held card and a
    // gliding one before everything is removed.
    clock.advance(500ms);
    phone.press(grip("ck"));
    phone.moveTo(onTable({300, 200}));
    discard("asha", "h3");
    clock.advance(150ms);

    cards->cleanUp();
    cards->removeFromParent();
    phone.release();
    // Time for whatever was left running to fire; none of it may reach the view or send a request.
    clock.advance(2s);
    EXPECT_THAT(requests(), IsEmpty());
}

} // namespace
} // namespace rummy::test
