/*
 * Drives the views around a rummy table's seats without a whole game: a scripted table fills the
 * records, the test calls a view's update methods, and the texts on the simulated phone are read
 * back. openTable has to come first, because it makes both the table that holds the records and
 * the sprite to which add attaches the views. Time passes through clock.advance, so countdowns are
 * checked to the exact second. Where a view asks for something, the test listens on the view
 * itself and notes the event.
 */
#include "model/events/GameUIEvent.h"
#include "table/TableCompTest.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/AvatarTimerComp.h"
#include "table/seats/DealerIcon.h"
#include "table/seats/GameInfoBar.h"
#include "table/seats/OnTableDisplayComp.h"
#include "table/seats/TableChrome.h"
#include "table/seats/TourneyLevelComp.h"

namespace rummy::test {
namespace {

using model::GameUIEvent;
using namespace table;

// Adds the seat views to the bare table and keeps a readable record of what they ask for, so that
// a test can compare requests as plain strings.
class SeatsTest : public TableCompTest {
public:
    // Needs an open table. The listeners are attached before the first update, because a view may
    // send a request while it is being updated, without a touch. State and players are recorded
    // before the two updates that show them.
    AvatarContainer& seat(const std::string& state, const std::vector<std::string>& players) {
        auto& seats = add<AvatarContainer>();
        seats.listen(seats, GameUIEvent::SEND_SIT_REQUEST, [this](const model::SitRequest& sit) {
            requests.push_back(fmt::format("sit {}", sit.playerSeatId));
        });
        seats.listen(seats, GameUIEvent::SHOW_USER_BUYIN, [this](const model::BuyInPrompt& prompt) {
            requests.push_back(fmt::format("buy in {}", prompt.playerSeatId));
        });
        table->state(state);
        table->seats(players);
        seats.updateNewGameDisplay();
        seats.updateAvatarsInfo();
        return seats;
    }

    // In order of arrival. It outlives a single table, so a test that opens several must clear it
    // in between.
    std::vector<std::string> requests;
};

TEST_F(SeatsTest, OffersOnlyTheSeatsThatCanBeTaken) {
    struct Case {
        std::string type, state;
        std::vector<std::string> players;
        std::size_t joins;
        std::vector<std::string> requests;
    };
    // Seat numbers count from 0: with "ravi" at 0 and a free place at 1, a tap on Join gives "sit
    // 1". A place reserved for someone else offers no Join. The place reserved for asha, the
    // player, is requested at once, which is why that row expects "sit 1" with no Join to tap. In
    // play, "101" offers nothing, while "strikes" prompts for a buy-in unless the player is
    // already seated.
    const Case cases[] = {
        {"101", "starting", {"ravi", ""}, 1, {"sit 1"}},
        {"101", "wait_for_players", {"ravi", "a", "b", "", "c", "d"}, 1, {"sit 3"}},
        {"101", "play", {"ravi", "", "", "", "", ""}, 0, {}},
        {"101", "starting", {"ravi:reserved", ""}, 0, {}},
        {"101", "starting", {"", "asha:reserved"}, 0, {"sit 1"}},
        {"strikes", "play", {"ravi", ""}, 1, {"buy in 1"}},
        {"strikes", "play", {"asha", ""}, 0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type + " " + each.state + " " + each.players[0]);
        // Before seat(), not after it, or the request made during the update would be lost.
        requests.clear();
        openTable(each.type, static_cast<int>(each.players.size()));
        seat(each.state, each.players);
        ASSERT_EQ(phone.findAll("Join").size(), each.joins);
        if (each.joins > 0)
            phone.tap("Join");
        EXPECT_EQ(requests, each.requests);
    }
}

// Eleven characters fit as they are. Twelve are cut to the first eight and three dots, which makes
// eleven again.
TEST_F(SeatsTest, PointsOutThePlayersPlaceOnceAndShortensLongNames) {
    openTable();
    auto& seats = seat("starting", {"elevenchars", "asha", "twelve_chars", "", "", ""});
    EXPECT_TRUE(phone.shows("elevenchars") && phone.shows("twelve_c..."));
    clock.advance(4s);
    // An update in the fourth second neither ends the hint nor starts its time anew: one second
    // later, at five in all, it is gone.
    seats.updateAvatarsInfo();
    EXPECT_TRUE(phone.shows("You Are Here"));
    clock.advance(1s);
    seats.updateAvatarsInfo();
    EXPECT_FALSE(phone.shows("You Are Here"));
}

// The text is the chips with the rank in brackets, so 150 chips at rank 3 read "150 (3)".
TEST_F(SeatsTest, ATournamentSeatShowsOnlyItsOwnPlayersChips) {
    openTable("strikes", 2);
    table->model.isMultiWinnerTourney = true;
    auto& seats = seat("play", {"asha", "ravi"});
    table->model.tourneyVO.emplace().playersRankDic["101"] = {.accountID = 101, .rank = 3, .chips = 150};
    seats.updateTourneyRanks();
    EXPECT_TRUE(phone.shows("150 (3)"));

    // With the ranks gone and a seat changing hands, the old figures must vanish on an ordinary
    // update, without another call of updateTourneyRanks.
    table->model.tourneyVO->playersRankDic.clear();
    table->seats({"asha", "tara"});
    seats.updateAvatarsInfo();
    EXPECT_FALSE(phone.shows("150 (3)"));

    table->state("play", 45);
    table->send("turn", {{"player_id", "tara"}});
    seats.showActive();
    EXPECT_TRUE(phone.shows("45")) << "a tournament's extra time comes on top";
    seats.cleanAvatar();
    EXPECT_EQ(phone.texts(), (std::vector<std::string>{"Seat Empty", "Seat Empty"}));
}

// Fills the views with wide names and large numbers, once as a points table and once as a
// tournament, and expects no label to have cut its text.
TEST_F(SeatsTest, SeatsAndTitleBarHoldLongNamesAndLargeAmounts) {
    for (const bool isTournament : {false, true}) {
        openTable("strikes", 6, {.skin = isTournament ? "kesto" : "orbel"});
        table->model.isMultiWinnerTourney = isTournament;
        table->model.tourneyVO = {.type = "premium", .tableID = "77"};
        auto& seats =
            seat("play", {"asha", "WWWWWWWWWWW", "mohammed_ir", "priya_sharma:waiting", "ravi:reserved", ""});
        for (auto& each : table->game.seatsVO.seats) {
            // An empty place is a null entry in the list.
            if (each) {
                each->lockedAmount.amount = 1234567.5;
                table->model.tourneyVO->playersRankDic[each->accountId] = {.rank = 1024, .chips = 125000};
            }
        }
        seats.updatePlayerData();
        table->send("turn", {{"player_id", "mohammed_ir"}});
        seats.showActive();
        // -1 is the index of no seat, so the tournament pass shows the table without a dealer.
        add<DealerIcon>().showDealerIcon(isTournament ? -1 : 2);

        table->game.tableConfigVO.id = "123456789";
        table->game.roundVO.roundId = "1234567890";
        table->game.gameIdVO.gameId = "12";
        table->game.tableConfigVO.type = "strikes_no_joker";
        auto& bar = add<GameInfoBar>("GameInfoBarComp");
        bar.createGameInfoItems();
        bar.update();
        add<TimerComp>("TimerComp");
        add<UserNameComp>("UsernameComp");
        add<ConnectionStatusComp>("ConnectionComp");
        add<TourneyLevelComp>("LevelComp").updateStateInfo("Level 10", 600);
        add<OnTableDisplayComp>("OnTableDisplayComp").showInfoText(ui::langText("GAM_PPS"));
        clock.advance(31s);
        EXPECT_EQ(phone.truncatedTexts(), std::vector<std::string>{});
        phone.screenshot(isTournament ? "seats-tournament" : "seats-points");
    }
}

TEST_F(SeatsTest, ATurnCountsDownAtItsPlayersSeatOnlyAndRunsOut) {
    openTable();
    auto& seats = seat("play", {"asha", "ravi", "", "", "", ""});
    // Collects the labels inside all the seats' timers, not just one. A second seat counting at
    // the same time would add its texts and fail the comparison.
    const auto countdown = [this] {
        std::vector<std::string> texts;
        for (const AvatarTimerComp* timer : phone.all<AvatarTimerComp>())
            for (const platform::Label* label : phone.all<platform::Label>())
                if (timer->contains(*label))
                    texts.push_back(label->text());
        return texts;
    };
    table->send("turn", {{"player_id", "uma"}});
    seats.showActive();
    EXPECT_EQ(countdown(), std::vector<std::string>{}) << "uma holds no seat here";

    // A turn whose time the server gives as none has none, not a fresh extra time.
    table->send("state", {{"state", "play"}});
    table->send("turn", {{"player_id", ScriptedTable::ME}});
    seats.showActive();
    EXPECT_EQ(countdown(), (std::vector<std::string>{"0", "Extra Time"}));
    clock.advance(10s);
    EXPECT_EQ(countdown(), (std::vector<std::string>{"0", "Extra Time"}));
    EXPECT_EQ(std::ranges::count(sounds.played, "timeTicker"), 0);

    // Outside tournaments the server's time holds the extra time, so its last seconds are spent in it.
    table->send("state", {{"state", "play"}, {"remaining_time", 8}});
    // Eight seconds are less than the extra time, so the countdown opens in "Extra Time" straight
    // away.
    seats.showActive();
    EXPECT_EQ(countdown(), (std::vector<std::string>{"8", "Extra Time"}));
    clock.advance(8s);
    EXPECT_EQ(countdown(), (std::vector<std::string>{"0", "Extra Time"})) << "and no second extra time";
    clock.advance(5s);
    EXPECT_EQ(std::ranges::count(sounds.played, "timeTicker"), 8) << "from 7 down to 0, and no further";
}

// Six seats are numbered 0 to 5, so both the seventh player and a dealer at index 6 fall outside
// and must be ignored.
TEST_F(SeatsTest, PassesOverWhatIsNotThere) {
    openTable();
    seat("play", {"asha", "b", "c", "d", "e", "f", "seventh"}).showActive();
    EXPECT_FALSE(phone.shows("seventh"));
    add<DealerIcon>().showDealerIcon(6);
    EXPECT_FALSE(phone.shows("dealericon"));

    auto& bar = add<GameInfoBar>("GameInfoBarComp");
    // Called before the bar has any items and without tournament data, which must do no harm.
    bar.updateTourneyData();
    bar.createGameInfoItems();
    bar.update();
    EXPECT_TRUE(phone.shows("77 -  - "));
}

// 24.5 seconds are shown as 25, so after 14 the text says 11 and nothing is locked yet. The next
// eleven seconds, from 10 down to 0, send one lock apiece.
TEST_F(SeatsTest, TheTickerCountsDownAndLocksTheLastTenSeconds) {
    openTable();
    auto& ticker = add<OnTableDisplayComp>("OnTableDisplayComp");
    int locks = 0;
    ticker.listen(ticker, GameUIEvent::DISABLE_CLOSE_GAME, [&] { ++locks; });
    table->seats({"asha", "ravi", "", "", "", ""});
    table->state("wait_for_players");
    ticker.updateInfo();
    EXPECT_EQ(ticker.text(), "Waiting for 4 more player(s)");

    table->state("starting", 24.5);
    ticker.updateInfo();
    clock.advance(14s);
    ticker.updateInfo();
    EXPECT_EQ(ticker.text(), "Game starts in 11 seconds");
    EXPECT_EQ(locks, 0);
    clock.advance(11s);
    EXPECT_EQ(ticker.text(), "");
    EXPECT_EQ(locks, 11);
}

// With 20 seconds left the table fills, and the wait drops to the configured 10. That sends the
// first lock, and 9, 8 and 7 bring the count to 4.
TEST_F(SeatsTest, AFullTableCountsItsShorterWaitFromWhenItFilled) {
    openTable("101", 2);
    table->game.tableConfigVO.waitTimeOnMaximumPlayerJoin = 10;
    auto& ticker = add<OnTableDisplayComp>("OnTableDisplayComp");
    int locks = 0;
    ticker.listen(ticker, GameUIEvent::DISABLE_CLOSE_GAME, [&] { ++locks; });
    table->seats({"asha", ""});
    table->state("starting", 25);
    ticker.updateInfo();
    clock.advance(5s);
    EXPECT_EQ(ticker.text(), "Game starts in 20 seconds");

    table->seats({"asha", "ravi"});
    ticker.updateInfo();
    EXPECT_EQ(ticker.text(), "Game starts in 10 seconds");
    EXPECT_EQ(locks, 1) << "the last seconds are locked from their first";
    clock.advance(3s);
    ticker.updateInfo();
    // Repeated updates neither restart the shorter wait nor send further locks.
    ticker.updateInfo();
    EXPECT_EQ(ticker.text(), "Game starts in 7 seconds");
    EXPECT_EQ(locks, 4);

    // A state sent again, as after a reconnect, counts from the time it names.
    clock.advance(2s);
    table->state("starting", 4.6);
    ticker.updateInfo();
    ticker.updateInfo();
    EXPECT_EQ(ticker.text(), "Game starts in 5 seconds");
    clock.advance(5s);
    EXPECT_EQ(ticker.text(), "");
}

TEST_F(SeatsTest, TheTickerAnnouncesAWrongShowOnceForTwoSeconds) {
    openTable();
    auto& ticker = add<OnTableDisplayComp>("OnTableDisplayComp");
    table->state("play");
    table->game.meldVO = {.playerId = "ravi", .showResult = "wrong_show"};
    ticker.updateInfo();
    clock.advance(1s);
    // The record still holds the wrong show, yet this update must not begin the two seconds again.
    ticker.updateInfo();
    EXPECT_EQ(ticker.text(), "ravi has placed a wrong show and has been dropped from the game");
    clock.advance(1s);
    EXPECT_EQ(ticker.text(), "");

    ticker.showInfoText("ravi has left the table", true);
    ticker.showInfoText("Please select a card and click on SHOW");
    ticker.updateInfo();
    EXPECT_EQ(ticker.text(), "") << "a text does not inherit the protection of the one that it replaced";
}

// 90 seconds less 25 leave 65, shown as 01:05. The game clock reaches 25 + 3700 = 3725 seconds, or
// 01:02:05, and the five seconds after resetTimer are not added.
TEST_F(SeatsTest, TheClockAndTheLevelBoxKeepTime) {
    openTable();
    auto& timer = add<TimerComp>("TimerComp");
    auto& level = add<TourneyLevelComp>("LevelComp");
    timer.startTime();
    level.updateStateInfo("Level Gap", 90);
    clock.advance(25s);
    EXPECT_EQ(dynamic_cast<platform::Label&>(phone.find("01:05")).color(), 0xFF0000u);

    // The deal at a second table must not restart this table's clock.
    add<TimerComp>().startTime();
    clock.advance(3700s);
    timer.resetTimer();
    clock.advance(5s);
    EXPECT_TRUE(phone.shows("01:02:05") && phone.shows("--:--"));
    // A negative time is shown as zero and does not count further down.
    level.updateStateInfo("Level 2", -5);
    clock.advance(2s);
    EXPECT_TRUE(phone.shows("00:00"));
}

TEST_F(SeatsTest, TheClockTicksWithTheTurnsCountdownSoThatOneFrameASecondShowsBoth) {
    openTable();
    add<TimerComp>("TimerComp").startTime();
    // Puts the start of the turn between two ticks of the clock. If the countdown kept its own
    // beat, the texts would change at up to six moments in three seconds instead of three.
    clock.advance(1400ms);
    auto& seats = seat("play", {"asha", "ravi"});
    table->state("play", 30);
    table->send("turn", {{"player_id", "ravi"}});
    seats.showActive();

    // Three seconds, in steps of a tenth.
    int changes = 0;
    auto shown = phone.texts();
    for (int step = 0; step < 30; ++step) {
        clock.advance(100ms);
        // exchange hands back the earlier texts and stores the new ones in shown. The comparison
        // reads shown by reference after that, so it sets old against new.
        changes += std::exchange(shown, phone.texts()) != shown;
    }
    EXPECT_EQ(changes, 3);
    // 1.4 + 3 seconds make 4 whole ones on the clock. Of the turn's 30 seconds 15 are extra time,
    // and 15 - 3 leaves 12.
    EXPECT_TRUE(phone.shows("00:00:04") && phone.shows("12"));
}

} // namespace
} // namespace rummy::test
