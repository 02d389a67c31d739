/*
 * Checks how a hand is arranged into groups for display, once with runs preferred and once with
 * sets. Hands are written as text, with commas between cards and & between groups, and results are
 * turned back into that text for comparison. Known hands fix the exact order, while random ones
 * check only that no card is lost, doubled or put in an empty group.
 */
#include "rules/SortCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace rummy::rules {
namespace {

CardGroup hand(std::string_view text) {
    return flatten(fromHandText(text));
}

// A pack here is 53 cards: one printed joker and 13 ranks in each of four suits.
CardGroup packs(int count) {
    CardGroup cards;
    for (int pack = 0; pack < count; ++pack) {
        cards.push_back(CardId::printedJoker());
        for (const Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades}) {
            for (int rank = ACE; rank <= KING; ++rank)
                cards.emplace_back(suit, rank);
        }
    }
    return cards;
}

TEST(CardId, OrdersEachSuitFromTwoToAceAfterThePrintedJoker) {
    // The joker is 0, and each suit takes 13 places: clubs from 1, diamonds from 14, hearts from
    // 27, spades from 40. The ten is ninth after its suit's start at two, so ht is 26 + 9 = 35.
    EXPECT_EQ(CardId("fj").position(), 0);
    EXPECT_EQ(CardId("c2").position(), 1);
    EXPECT_EQ(CardId("ca").position(), 13);
    EXPECT_EQ(CardId("ht").position(), 35);
    EXPECT_EQ(CardId("sa").position(), 52);
    for (const char* text : {"", "back", "h", "h1", "x7", "H7", "h77"})
        EXPECT_FALSE(CardId(text).isValid()) << text;
}

TEST(CardId, IsWildByTheCutJokersRankOrAsAnAceUnderThePrintedJoker) {
    EXPECT_TRUE(CardId("c7").isWildUnder("h7"));
    EXPECT_FALSE(CardId("h8").isWildUnder("h7"));
    EXPECT_TRUE(CardId("da").isWildUnder("fj"));
    EXPECT_FALSE(CardId("dj").isWildUnder("fj"));
    // The printed joker does not count as wild here, whatever the cut joker, and an invalid card
    // is not wild even under an empty one.
    EXPECT_FALSE(CardId("fj").isWildUnder("hj"));
    EXPECT_FALSE(CardId("back").isWildUnder(""));
}

TEST(SortCards, ArrangesKnownHands) {
    const struct {
        const char* hand;
        const char* cutJoker;
        const char* runsFirst;
        const char* setsFirst;
    } cases[] = {
        {"h2,h3,h5,h9", "c7", "h2,h3,h5&h9", "h2,h3,h5&h9"},
        {"h2,h4,h6,h8", "c7", "h2,h4,h6,h8", "h2,h4,h6,h8"},
        {"ha,h2,hq,hk", "c7", "ha,h2&hq,hk", "ha,h2&hq,hk"},
        {"ha,hk,h9", "c7", "hk,ha&h9", "hk,ha&h9"},
        {"ht,hq,ha", "c7", "ht,hq,ha", "ht,hq,ha"},
        {"ha,ha,hk", "c7", "hk,ha&ha", "hk,ha&ha"},
        {"h5,h5,h6,h6,h7", "c3", "h5,h6,h7&h5,h6", "h5,h6,h7&h5,h6"},
        {"c4,d4,h4,c5,c6,s9", "c9", "s9&c4,c5,c6&h4,d4", "s9&c4,d4,h4&c5,c6"},
        {"fj,h2,h3,h4,c9,s9,d5,hk,s7", "d7", "fj&h2,h3,h4&s7,s9&d5,c9,hk", "fj,s7&c9,s9&h2,h3,h4&hk,d5"},
        {"ha,c5,d9", "fj", "ha&c5,d9", "ha&c5,d9"},
        {"ha,c5,d9", "", "ha,c5,d9", "c5,ha,d9"},
        {"fj,fj", "c7", "fj,fj", "fj,fj"},
    };
    // Take c4,d4,h4,c5,c6,s9 under c9: s9 is wild and goes in front. Runs first takes c4,c5,c6 and
    // leaves h4,d4; sets first takes the three fours and leaves c5,c6. An ace may stand below the
    // two or above the king, but does not join both ends.
    for (const auto& c : cases) {
        EXPECT_EQ(toHandText(SortCards::getSequence(hand(c.hand), c.cutJoker)), c.runsFirst);
        EXPECT_EQ(toHandText(SortCards::getTripplet(hand(c.hand), c.cutJoker)), c.setsFirst);
    }
}

TEST(SortCards, ReturnsEveryCardOnceFromUpToThreePacks) {
    std::mt19937 random(13);
    for (int round = 0; round < 3000; ++round) {
        auto cards = packs(1 + round % 3);
        if (round % 2 == 1) {
            // Hands of one suit are where copies and aces crowd each other.
            std::erase_if(
                cards, [](const CardId& card) { return card.suit().value_or(Suit::Hearts) != Suit::Hearts; });
        }
        std::ranges::shuffle(cards, random);
        const CardId cutJoker = cards.back();
        // One pack of hearts with its joker is exactly 14 cards, so resize only ever shortens the
        // hand and adds no blank cards.
        cards.resize(round % 4 < 2 ? 13 : 14);
        for (const auto sort : {SortCards::getSequence, SortCards::getTripplet}) {
            const auto groups = sort(cards, cutJoker);
            ASSERT_TRUE(std::ranges::is_permutation(flatten(groups), cards)) << toHandText({cards});
            ASSERT_TRUE(std::ranges::none_of(groups, &CardGroup::empty)) << toHandText({cards});
        }
    }
}

TEST(SortCards, RefusesAnEmptyHandAndUnknownIds) {
    EXPECT_THROW(SortCards::getSequence({}, "c7"), std::invalid_argument);
    EXPECT_THROW(SortCards::getTripplet(hand("h2,x3"), "c7"), std::invalid_argument);
}

} // namespace
} // namespace rummy::rules
