/*
 * Checks how a declared hand is judged group by group and what it costs. The validator takes the
 * groups and the wild cards, returns a type and points for each group, and then answers for the
 * whole hand: its score, and whether it has a pure sequence and a second one. Those answers belong
 * to the latest validation, so they are asked for after it.
 */
#include "rules/ValidateMeldGroups.h"

#include <gtest/gtest.h>

namespace rummy::rules {
namespace {

constexpr auto SEVENS = "c7,d7,h7,s7";

// Writes the results as text, such as "PS 0, S1 27", in the order of the groups.
std::string evaluate(ValidateMeldGroups& validator, const char* hand, const char* wild) {
    std::string text;
    for (const auto& result :
         validator.inititiateMeldValidation(fromHandText(hand), flatten(fromHandText(wild)))) {
        text += (text.empty() ? "" : ", ") + result.type() + ' ' + std::to_string(result.points);
    }
    return text;
}

TEST(ValidateMeldGroups, ScoresWholeHands) {
    const struct {
        const char* hand;
        const char* wild;
        const char* results;
        int score;
        bool hasPureSeq;
        bool hasSeq;
    } cases[] = {
        {"h2,h3,h4&c5,c6,fj&d9,s9,h9&ck", SEVENS, "PS 0, SS 11, S1 27, Invalid 10", 10, true, true},
        {"c5,c6,fj&d9,s9,h9&ck&h2,h4,h7", SEVENS, "SS 11, S1 27, Invalid 10, SS 6", 27, false, true},
        {"ha,h2,h3&sq,sk,sa&dk,da,d2", "c7", "PS 0, PS 0, Invalid 22", 22, true, true},
        {"ck,dk,sk,hk&cq,dq,sq&ca,da,sa&ct,cj,dj", "c2", "S1 40, S2 30, S3 30, Invalid 30", 80, false, false},
        {"c5,fj,c8&c5,fj,c7&fj,fj,fj", "c2", "Invalid 13, SS 12, SS 0", 25, false, true},
        {"h3,h4,ha,fj", "c2", "SS 17", 17, false, true},
        {"h2,h3,h4&d9,s9,h9&fj", "", "PS 0, S1 27, Jokers 0", 27, true, false},
    };
    // One validator serves all rows, so each validation must forget the last: the first row has a
    // pure sequence, the second must not inherit it.
    ValidateMeldGroups validator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        // In the first row only ck is charged, 10, as the sequences and the set are in order. In
        // the fourth, the groups add up to 130 and the score is 80. King, ace, two is no sequence
        // and costs 10 + 10 + 2 = 22.
        EXPECT_EQ(evaluate(validator, c.hand, c.wild), c.results);
        EXPECT_EQ(validator.finalScore(), c.score);
        EXPECT_EQ(validator.hasPureSeq(), c.hasPureSeq);
        EXPECT_EQ(validator.hasSeq(), c.hasSeq);
    }
}

TEST(ValidateMeldGroups, ClassifiesSingleGroups) {
    const std::pair<const char*, const char*> cases[] = {
        {"h5,h6,h7", "PS 0"},        {"h5,h6", "Invalid 11"},
        {"h5,h5,h6", "Invalid 16"},  {"h5,h5,s5", "Invalid 15"},
        {"ha,ha,fj", "Invalid 20"},  {"fj,fj,h5", "SS 5"},
        {"c7,d7,h7", "SS 0"},        {"fj,h5,s5", "S1 10"},
        {"fj,c7", "Jokers 0"},       {"c5,d5,h5,s5,fj", "Invalid 20"},
        {"h2,h3,back", "Invalid 5"}, {"back", "Invalid 0"},
    };
    ValidateMeldGroups validator;
    // A seven is wild here, yet h5,h6,h7 stays pure because h7 stands in its own place. Jokers and
    // wild cards cost nothing, so fj,fj,h5 has 5 points. A set takes each suit once and has no
    // room for a joker beside all four.
    for (const auto& [group, result] : cases)
        EXPECT_EQ(evaluate(validator, group, SEVENS), result) << group;
}

TEST(ValidateMeldGroups, ASetIsMeldedOnlyBesideAPureAndASecondSequence) {
    const auto setIsMelded = [](const std::string& others) {
        ValidateMeldGroups validator;
        // The set is put first so that results.front() is the set, whatever groups follow.
        const auto results = validator.inititiateMeldValidation(fromHandText("d9,s9,h9&" + others), {});
        return validator.isMelded(results.front());
    };
    EXPECT_TRUE(setIsMelded("h2,h3,h4&c5,c6,fj"));
    EXPECT_FALSE(setIsMelded("h2,h3,h4"));
    // Two sequences are not enough if both lean on a joker.
    EXPECT_FALSE(setIsMelded("h2,h3,fj&c5,c6,fj"));
}

} // namespace
} // namespace rummy::rules
