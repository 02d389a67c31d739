/*
 * Joins from the Pool & Deals grid, waits up to five seconds to be seated, and checks that the
 * table's stake is the INR 100 shown before confirming.
 */
#include "support/PlayTest.h"

namespace rummy::test {
namespace {

using LocalLobbyTest = PlayTest;

TEST_F(LocalLobbyTest, TheServerSeatsThePlayerAtTheStakeThatTheGridShowed) {
    enterLobby();
    press("Pool & Deals");
    phone.tap(*phone.findAll("JOIN").front());
    EXPECT_TRUE(phone.showsTextWith("INR 100"));
    press("Confirm");
    waitUntil([this] { return isAtTable(); }, 5s);
    EXPECT_EQ(appModel.getTableMinBetAmountByKey(appModel.currentTableKey),
              (model::BetAmount{"100", "Cash_INR"}));
}

} // namespace
} // namespace rummy::test
