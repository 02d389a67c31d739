#include "support/PlayTest.h"

namespace rummy::test {
namespace {

using devserver::Channel;
using platform::Seconds;

constexpr auto RECONNECTING = "Reconnecting to game server. Please wait..";

class SilentServer : public PlayTest {
public:
    void hang() { local.house.hangingSockets.insert(Channel::Table); }
    void answerAgain() { local.house.hangingSockets.clear(); }
};

TEST_F(SilentServer, IsNoticedWithinTheEchoLimitsAndPlayGoesOnWithTheServersHandOnceItAnswers) {
    startGame();
    waitForTurn();
    pick("closed");
    EXPECT_TRUE(phone.shows("signalOn"));

    const Seconds hungAt = clock.elapsed();
    hang();
    waitUntil([this] { return phone.shows(RECONNECTING); }, 40s);
    // Given up 16 to 18 s after the last traffic, then a second's wait and a probe; the notice's text shows a
    // second after its veil.
    EXPECT_LE(clock.elapsed() - hungAt, 21s);
    EXPECT_TRUE(phone.shows("signalOff"));
    phone.screenshot("silent-server-reconnecting");

    answerAgain();
    waitUntil([this] { return !phone.shows(RECONNECTING); }, 40s);
    EXPECT_TRUE(phone.shows("signalOn"));
    // The hand is dealt anew.
    clock.advance(3s);
    phone.screenshot("silent-server-back");
    expectServersHand();
    if (local.isPlayersTurn() && rules::flatten(local.hand()).size() == 14)
        discard(local.soundDiscard().discard);
    playGame();
}

} // namespace
} // namespace rummy::test
