/*
 * Checks how a player's discard history grows, gets its pick marks and is replaced, reading it as
 * one line of card texts.
 */
#include "model/table/DiscardSummaryVO.h"

#include <gtest/gtest.h>

namespace rummy::model {
namespace {

/// A player's discards, the picked ones starred.
std::string history(const DiscardSummaryVO& summary, const std::string& player) {
    std::string text;
    // `at` throws for a player without an entry, so the first test also shows that an early pick
    // leaves an empty list behind.
    for (const auto& item : summary.discardsList.at(player))
        text += item.card.text() + (item.isPicked ? "* " : " ");
    return text;
}

TEST(DiscardSummaryVO, APickMarksOnlyTheDiscardersLatestCard) {
    DiscardSummaryVO summary;
    summary.setDiscardCardPicked("asha");
    EXPECT_EQ(history(summary, "asha"), "");

    summary.setDiscardCard("asha", "h2");
    summary.setDiscardCard("asha", "sk");
    summary.setDiscardCardPicked("asha");
    // A repeated pick stays on `sk` and doesn't move back to `h2`.
    summary.setDiscardCardPicked("asha");
    EXPECT_EQ(history(summary, "asha"), "h2 sk* ");
}

TEST(DiscardSummaryVO, TheServersHistoryAndANewDealReplaceOnlyThePlayersTheyName) {
    DiscardSummaryVO summary;
    summary.setDiscardCard("asha", "h2");
    summary.setDiscardCard("ravi", "c3");

    // The old `h2` goes; `p` gives a star and `d` none.
    summary.setUnfinishedData("asha", {{"d4", "p"}, {"d5", "d"}});
    EXPECT_EQ(history(summary, "asha"), "d4* d5 ");

    summary.createData({"asha"});
    EXPECT_EQ(history(summary, "asha"), "");
    EXPECT_EQ(history(summary, "ravi"), "c3 ");
}

} // namespace
} // namespace rummy::model
