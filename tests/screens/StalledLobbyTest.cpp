#include "support/PlayTest.h"
#include "table/cards/Piles.h"
#include "table/cards/PlayerCardComp.h"

namespace rummy::test {
namespace {

using devserver::Channel;

constexpr auto WAITING = "Please wait...";

/// The lobby's server hangs while the table's goes on.
class StalledLobby : public PlayTest {
public:
    StalledLobby() { local.house.computerStyle = devserver::ComputerStyle::Passive; }

    void hangLobby() { local.house.hangingSockets.insert(Channel::Lobby); }
    void answerLobby() { local.house.hangingSockets.clear(); }
    bool showsWait() { return phone.shows(WAITING); }
};

TEST_F(StalledLobby, LeavesALiveTableToThePlayerAndHoldsTheLobby) {
    startGame();
    waitForTurn();
    playTurn();
    hangLobby();
    waitUntil([this] { return showsWait(); }, 40s);
    for (int turn = 0; turn < 2; ++turn) {
        waitForTurn();
        waitUntil([this] { return showsWait(); }, 25s);
        playTurn();
        expectServersHand();
    }
    // The table's messages have come meanwhile, and the wait would have offered Cancel by now.
    clock.advance(6s);
    EXPECT_FALSE(phone.shows("Cancel"));
    EXPECT_TRUE(showsWait()) << "the lobby is still out of reach";
    phone.screenshot("stalled-lobby-at-table");
    // Nor does it cover what the player is using.
    const auto box = [this](const platform::DisplayObject& object) { return object.boundsIn(phone.stage()); };
    const platform::Rect notice = box(phone.find(WAITING));
    std::vector<platform::DisplayObject*> inUse{phone.all<table::OpenDeck>().at(0),
                                                phone.all<table::ClosedDeck>().at(0)};
    for (table::PlayerCardComp* card : phone.all<table::PlayerCardComp>())
        inUse.push_back(card);
    for (const platform::DisplayObject* object : inUse)
        EXPECT_FALSE(notice.overlaps(box(*object)));

    press("menu");
    press("Back to Lobby");
    clock.advance(6s);
    EXPECT_TRUE(showsWait());
    EXPECT_TRUE(phone.shows("Cancel"));
    // A lobby that cannot be heard sends nothing.
    phone.tap(*phone.findAll("JOIN").front());
    clock.advance(1s);
    EXPECT_FALSE(phone.shows("Confirm"));

    answerLobby();
    waitUntil([this] { return !showsWait(); }, 60s);
    press("menu");
    press("Back to Game");
    waitForTurn();
    playTurn();
    expectServersHand();
}

} // namespace
} // namespace rummy::test
