#include "support/LocalServer.h"

#include <gmock/gmock.h>

namespace rummy::test {
namespace {

using devserver::adviseDiscard;
using devserver::wantsOpenCard;

const rules::CardGroup SEVENS_WILD = cards("c7,d7,h7,s7,fj");

TEST(Strategy, FindsAWinExactlyWhenThereIsOne) {
    const struct {
        const char* hand;
        bool wins;
    } cases[] = {
        {"ha,h2,h3,sq,sk,sa,c4,d4,s4,c9,d9,h9,s9,dk", true},  // aces low and high
        {"h6,h7,h8,c2,c4,fj,sk,dk,hk,s3,d3,h3,c3,d9", true},  // a wild card as itself in the pure sequence
        {"h2,h3,h4,h5,h6,h7,h8,h9,ht,hj,hq,hk,ha,c2", true},  // one long run
        {"h2,h3,h4,h5,fj,fj,c7,sk,dk,hk,s9,d9,h9,cq", true},  // three jokers as the second sequence
        {"h2,h3,h4,c2,c3,c4,s2,s3,s4,d2,d3,d4,fj,fj", true},  // a joker to spare
        {"h2,h3,fj,c4,c5,c7,sk,dk,hk,s9,d9,h9,c9,cq", false}, // no pure sequence
        {"h2,h3,h4,h5,sk,dk,hk,s9,d9,h9,cj,dj,sj,c2", false}, // no second sequence
        {"h2,h3,h4,ck,ca,c2,s4,s5,s6,s9,d9,h9,c9,dq", false}, // round the corner
        {"h2,h3,h4,c4,c5,c6,sk,sk,hk,s9,d9,h9,c9,d2", false}, // a suit twice in a set
    };
    for (const auto& [hand, wins] : cases) {
        devserver::Advice advice = adviseDiscard(cards(hand), SEVENS_WILD);
        EXPECT_EQ(advice.canShow, wins) << hand;
        advice.groups.push_back({advice.discard});
        EXPECT_TRUE(std::ranges::is_permutation(rules::flatten(advice.groups), cards(hand))) << hand;
    }
}

TEST(Strategy, TakesTheOpenCardOnlyForRealProgress) {
    const auto hand = cards("h2,h3,h4,c9,ct,sk,dk,s2,d5,hq,c4,s8,dj");
    EXPECT_TRUE(wantsOpenCard(hand, "cj", SEVENS_WILD, false));
    EXPECT_FALSE(wantsOpenCard(hand, "h9", SEVENS_WILD, false));
    EXPECT_TRUE(wantsOpenCard(hand, "s7", SEVENS_WILD, true));
    EXPECT_FALSE(wantsOpenCard(hand, "s7", SEVENS_WILD, false));
}

} // namespace
} // namespace rummy::test
