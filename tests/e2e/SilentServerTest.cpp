#include "support/PlayTest.h"

namespace rummy::test {
namespace {

using devserver::Channel;
using devserver::WebTrouble;
using platform::Seconds;

constexpr auto RECONNECTING = "Reconnecting to game server. Please wait..";

/// What a player at a table still asks of the site: the probes for the internet, the session check, the
/// wallet and the log.
constexpr std::array SITE{"/logs/latency-test.png", "authentication.get_session_details",
                          "wallet.get_balance", "/logs/log.php"};

/// What stops answering.
enum class Silence { TableSocket, TableSocketAndSite };

class SilentServer : public PlayTest, public testing::WithParamInterface<Silence> {
public:
    void hang() {
        local.house.hangingSockets.insert(Channel::Table);
        if (GetParam() == Silence::TableSocketAndSite)
            for (const char* name : SITE)
                local.house.webTrouble[name] = {WebTrouble::Answer::Silence};
    }

    void answerAgain() {
        local.house.hangingSockets.clear();
        local.house.webTrouble.clear();
    }
};

TEST_P(SilentServer, IsNoticedWithinTheEchoLimitsAndPlayGoesOnWithTheServersHandOnceItAnswers) {
    const std::string name = GetParam() == Silence::TableSocket ? "silent-server" : "silent-server-and-site";
    startGame();
    waitForTurn();
    pick("closed");
    EXPECT_TRUE(phone.shows("signalOn"));

    const Seconds hungAt = clock.elapsed();
    hang();
    waitUntil([this] { return phone.shows(RECONNECTING); }, 40s);
    // Given up 16 to 18 s after the last traffic; the notice's text shows a second after its veil.
    EXPECT_LE(clock.elapsed() - hungAt, 20s);
    EXPECT_TRUE(phone.shows("signalOff"));
    phone.screenshot(name + "-reconnecting");

    answerAgain();
    waitUntil([this] { return !phone.shows(RECONNECTING); }, 40s);
    EXPECT_TRUE(phone.shows("signalOn"));
    // The hand is dealt anew.
    clock.advance(3s);
    phone.screenshot(name + "-back");
    expectServersHand();
    if (local.isPlayersTurn() && rules::flatten(local.hand()).size() == 14)
        discard(local.soundDiscard().discard);
    playGame();
}

INSTANTIATE_TEST_SUITE_P(, SilentServer, testing::Values(Silence::TableSocket, Silence::TableSocketAndSite),
                         [](const auto& info) {
                             return info.param == Silence::TableSocket ? "TableSocket" : "TableSocketAndSite";
                         });

} // namespace
} // namespace rummy::test
