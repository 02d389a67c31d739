#include "support/PlayTest.h"

namespace rummy::test {
namespace {

using Playing = PlayTest;

TEST_F(Playing, AWholeGameKeepsTheServersHandOnTheScreenAndEndsInItsResult) {
    startGame();
    phone.screenshot("play-dealt");
    playGame();
    phone.screenshot("play-result");
    EXPECT_EQ(handOnScreen(), "");
    EXPECT_TRUE(local.sent("error").empty());
}

} // namespace
} // namespace rummy::test
