/*
 * Checks the arithmetic of the hand's layout without a screen: where the outer cards of a hand
 * lie, and what a card released at a given corner would do.
 */
#include "table/cards/HandLayout.h"

#include <gtest/gtest.h>

namespace rummy::table {
namespace {

constexpr double ROW = 320;

HandArrangement handOfGroups(const std::vector<std::size_t>& sizes) {
    rules::CardGroups groups;
    // The cards are all alike, so only their keys tell them apart.
    for (const auto size : sizes)
        groups.emplace_back(size, "h2");
    HandArrangement hand;
    hand.replace(groups);
    return hand;
}

TEST(HandLayout, CentresWhatFitsAndSqueezesWhatDoesNot) {
    // Thirteen cards in one group take 12 steps of 45, from 159 to 699. A fourteenth adds a step
    // at the right without moving the first, and a canvas 400 wider shifts both ends by 200.
    // Thirteen single cards spread to steps of 67.
    const struct {
        std::vector<std::size_t> groups;
        double canvasWidth;
        double firstX;
        double lastX;
    } cases[] = {
        {{13}, 960, 159, 699},
        {{14}, 960, 159, 744},
        {{13}, 1360, 359, 899},
        {{3, 2, 2, 2, 2, 2}, 960, 8, 873},
        {{3, 2, 2, 2, 2, 3}, 960, 9.6, 864.6},
        {{2, 2, 2, 2, 2, 2, 1}, 960, 34, 844},
        {std::vector<std::size_t>(13, 1), 960, 48.5, 852.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.groups));
        const auto hand = handOfGroups(c.groups);
        const HandLayout layout(hand, c.canvasWidth, ROW);
        EXPECT_NEAR(layout.homeOf(hand.groups().front().front().key).x, c.firstX, 1e-9);
        EXPECT_NEAR(layout.homeOf(hand.groups().back().back().key).x, c.lastX, 1e-9);
    }
}

TEST(HandLayout, TellsWhatAReleasedCardMeans) {
    const auto hand = handOfGroups({4, 4, 5});
    const HandLayout layout(hand, 960, ROW);
    const auto key = [&](std::size_t group, std::size_t card) { return hand.at({group, card}).key; };
    const auto x = [&](std::size_t group, std::size_t card) { return layout.homeOf(key(group, card)).x; };

    // Each pair of neighbours marks a limit: 39 to the right of a group's first card still means
    // its front and 40 means behind that card, while 49 to the left is its front and 50 falls into
    // the gap. A release 50 above the row means nothing.
    const std::pair<platform::Point, HandLayout::DropTarget> cases[] = {
        {{x(1, 2) + 10, ROW}, HandLayout::AfterCard{key(1, 2)}},
        {{x(1, 0) + 39, ROW}, HandLayout::FrontOfGroup{1}},
        {{x(1, 0) + 40, ROW}, HandLayout::AfterCard{key(1, 0)}},
        {{x(1, 0) - 49, ROW}, HandLayout::FrontOfGroup{1}},
        {{x(1, 0) - 50, ROW}, std::monostate{}},
        {{x(1, 2), ROW - 50}, std::monostate{}},
        {{x(2, 4) + 45, ROW}, HandEnd::Right},
        {{x(0, 0) - 50, ROW}, HandEnd::Left},
    };
    for (const auto& [corner, target] : cases)
        EXPECT_TRUE(layout.dropTarget(key(0, 1), corner) == target) << corner.x << ", " << corner.y;
}

} // namespace
} // namespace rummy::table
