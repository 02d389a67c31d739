#include "support/PlayTest.h"
#include "table/cards/Piles.h"

namespace rummy::test {
namespace {

using Channel = LocalServer::Channel;

class Heard : public PlayTest {};

TEST_F(Heard, IsNotSaidOfWhatAServerThatHungStillHolds) {
    startGame();
    waitForTurn();
    ASSERT_TRUE(local.isHeard());

    local.house.hangingSockets.insert(Channel::Table);
    phone.tap(*phone.all<table::ClosedDeck>().at(0));
    clock.advance(5s);
    EXPECT_FALSE(local.isHeard());

    // The server answers again, and writes what it held at its next look.
    local.house.hangingSockets.clear();
    EXPECT_FALSE(local.isHeard()) << "the pick is still unsent";
    waitUntil([this] { return local.isHeard(); }, 1s);
    EXPECT_EQ(cards(handOnScreen()).size(), 14u);
    expectServersHand();
}

} // namespace
} // namespace rummy::test
