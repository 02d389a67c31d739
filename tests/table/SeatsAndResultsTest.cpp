/*
 * Drives seats, buy-ins, summaries and winner windows through the client, and checks the texts on
 * the screen against the local server's players, balances and recorded messages. House settings
 * and a stacked winning hand are put in place before the game they are meant for, since they
 * decide who sits where and how it ends; the steps then follow the server's states. The journal's
 * sent holds what the server told the client, and received what it got from it. Helpers read texts
 * by view, so equal texts elsewhere on the screen do not count.
 */
#include "core/Numbers.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "support/PlayTest.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/AvatarTimerComp.h"
#include "table/seats/GameInfoBar.h"
#include "table/windows/GameSummary.h"
#include "table/windows/PlayerGameSummary.h"
#include "table/windows/Scoreboard.h"
#include "table/windows/SplitWindow.h"
#include "table/windows/WinnerWindow.h"

#include <gmock/gmock.h>

namespace rummy::test {
namespace {

using core::Json;
using core::numberText;
using devserver::CASH;
using devserver::CHIPS;
using devserver::ComputerStyle;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;
using namespace table;

/// The seats and windows of a table in the whole client, against the local server.
class SeatsAndResults : public PlayTest {
public:
    // The labels come in the order in which the phone lists them, and the exact comparisons with
    // ElementsAre depend on it. Empty ones are left out.
    Texts textsIn(const platform::Sprite& view) {
        Texts texts;
        for (const platform::Label* label : phone.all<platform::Label>())
            if (view.contains(*label) && !label->text().empty())
                texts.push_back(label->text());
        return texts;
    }

    /// Of the first view of that class; none when it is not showing.
    template <class View>
    Texts textsOf() {
        const auto views = phone.all<View>();
        return views.empty() ? Texts{} : textsIn(*views.front());
    }

    // Free places have no seat data and are passed over. An alias that is not on the screen
    // throws, so that the test fails with its name.
    Avatar& seatOf(const std::string& alias) {
        for (Avatar* avatar : phone.all<Avatar>())
            if (avatar->seatData() && avatar->seatData()->id == alias)
                return *avatar;
        throw std::runtime_error(alias + " has no seat on the screen");
    }

    void look(const std::string& name) {
        EXPECT_EQ(phone.truncatedTexts(), Texts{}) << name;
        phone.screenshot("table-" + name);
    }

    // Stacks one deal per call, so a test that needs two prepared games calls it twice. Just the
    // first hand is given.
    void stackWin() {
        local.stack({.hands = {rules::flatten(rules::fromHandText(WINNING_HAND))}, .joker = "d2"});
    }

    void pressAfter(std::string_view menu, std::string_view entry) {
        press(menu);
        clock.advance(1s);
        press(entry);
        clock.advance(1s);
    }

    void slideToMinimum() {
        const auto& slider = *phone.all<platform::Slider>().at(0);
        // The drag ends 20 units left of the slider's origin, beyond its track, so the thumb comes
        // to rest at the lowest amount.
        phone.drag(Phone::centerOf(slider.thumb()), slider.localToGlobal({-20, 20}));
    }

    /// Buys in at the minimum at a points table and drops, which leaves less than the minimum: the summary
    /// then offers a refill.
    void dropShortOfTheMinimum() {
        local.house.computerStyle = ComputerStyle::Passive;
        enterLobby();
        joinTable("strikes", 2, model::CASH_TAB);
        clock.advance(1s);
        slideToMinimum();
        press("Ok");
        waitForTurn();
        drop();
        waitForState("score");
        ASSERT_TRUE(phone.shows("Refill Chips"));
    }

    // Reads a number out of the newest message of a class by its JSON pointer, and throws if the
    // class has not been sent.
    double lastSent(std::string_view messageClass, const std::string& pointer) {
        return core::toNumber(
            local.sent(messageClass).at(local.sent(messageClass).size() - 1).at(Json::json_pointer(pointer)));
    }

    /// Types into the open form, which must stand upright on the device.
    void writeInForm(std::string_view title, std::string_view text) {
        const platform::DisplayObject& heading = phone.find(title);
        // A step of 100 along the form's own x axis, measured on the screen. Upright it has a
        // positive x and no y; turned by a quarter it would be all y.
        const platform::Point along = heading.localToGlobal({100, 0}) - heading.localToGlobal({});
        EXPECT_GT(along.x, 0);
        EXPECT_NEAR(along.y, 0, 0.01);
        phone.tap(*phone.all<platform::TextInput>().at(0));
        phone.type(text);
    }
};

// The pair is the number of seats and the player's seat at the server.
class AnySeat : public SeatsAndResults, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(AnySeat, ThePlayerIsAtTheBottomAndTheMarkerAtTheDealer) {
    const auto [seats, serverSeat] = GetParam();
    local.house.preferredSeat = serverSeat;
    startGame("101", seats);
    ASSERT_EQ(local.player()->seat, serverSeat);
    ASSERT_EQ(std::ssize(phone.all<Avatar>()), seats);
    // Places are counted from the player, who comes out as 0, and spread over six. At six seats
    // with the player in 4, server seat 1 is (1 - 4 + 6) % 6 = 3; at two seats the factor 6 / 2
    // also puts the opponent at 3.
    for (const devserver::Player* player : local.table()->deal()->players())
        EXPECT_EQ(seatOf(player->alias()).seatNumber(),
                  (player->seat - serverSeat + seats) % seats * (6 / seats));

    const Avatar& dealer = seatOf(local.table()->deal()->players().back()->alias());
    EXPECT_TRUE(phone.find("dealericon").boundsIn(dealer).overlaps({120, 40, 40, 20}));
    look(fmt::format("seat-{}-of-{}", serverSeat, seats));
}

INSTANTIATE_TEST_SUITE_P(, AnySeat,
                         testing::ValuesIn(std::vector<std::pair<int, int>>{
                             {2, 0}, {2, 1}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}}));

TEST_F(SeatsAndResults, TheCountdownTurnsRedAndGoesIntoExtraTime) {
    stackWin();
    local.house.computerStyle = ComputerStyle::Passive;
    enterLobby({.skin = "orbel", .screen = {1080, 2340}});
    startGame("101", 6);
    const auto countdown = [this] { return textsOf<AvatarTimerComp>(); };
    const auto color = [this] { return phone.colorAt(seatOf(PLAYER).localToGlobal({30, 56})); };
    const auto ticks = [this] { return std::ranges::count(sounds.played, "timeTicker"); };

    // 16 is the last second in the first colour: one second later, at 15, the sampled point is red
    // and the ticker is still silent.
    waitUntil([&] { return countdown() == Texts{"16"}; });
    EXPECT_EQ(color(), 0xFCA927u);
    clock.advance(1s);
    EXPECT_EQ(color(), 0xFF0000u);
    EXPECT_EQ(ticks(), 0);
    // These 15 seconds use up the normal time, so the count stands at 15 again, now as extra time.
    clock.advance(15s);
    EXPECT_THAT(countdown(), ElementsAre("15", "Extra Time"));
    EXPECT_EQ(ticks(), 11);
    look("extra-time");

    // One second is left after this, and the turn must still be the player's; it has to pass
    // within the next two.
    clock.advance(14s);
    EXPECT_THAT(countdown(), ElementsAre("1", "Extra Time"));
    ASSERT_TRUE(local.isPlayersTurn());
    waitUntil([this] { return !local.isPlayersTurn(); }, 2s);
    EXPECT_THAT(textsIn(seatOf(local.table()->deal()->current()->alias())), Contains("30"));
    EXPECT_EQ(phone.all<AvatarTimerComp>().size(), 1u);
    look("others-turn");
}

TEST_F(SeatsAndResults, APoolGameRunsThroughARejoinAndASplitToItsWinners) {
    local.house.computersPerTable = 2;
    local.house.computerStyle = ComputerStyle::Timid;
    stackWin();
    startGame("101", 6);
    const double bet = static_cast<double>(local.table()->stakes().bet) / devserver::WHOLE;
    // Read once the game is under way, so the sums below take in just the rejoin and the share.
    const double balance = local.balance();
    // The prize is nine tenths of the bets of three players. The rejoin pays a fourth bet: at a
    // bet of 100 the prize would rise from 270 to 360.
    EXPECT_THAT(textsOf<GameInfoBar>(),
                IsSupersetOf(Texts{"101 Pool", numberText(bet), numberText(bet * 3 * 9 / 10)}));

    // Starting at 90, the 20 points of the drop make 110, past the 101 of this pool, and the
    // rejoin is offered.
    local.player()->initialPoints = 90;
    waitForTurn();
    drop();
    waitForState("score");
    EXPECT_THAT(textsOf<PlayerGameSummary>(),
                ElementsAre(PLAYER, "Game Score :", "20", "Total Score :", "110"));
    look("summary-rejoin");
    press("Rejoin @ 21");
    press("Yes");
    EXPECT_EQ(local.balance(), balance - bet);
    EXPECT_FALSE(phone.shows("Rejoin @ 21"));
    EXPECT_THAT(textsIn(seatOf(PLAYER)), Contains("21"));
    EXPECT_THAT(textsOf<GameInfoBar>(), Contains(numberText(bet * 4 * 9 / 10)));

    // The second game puts one opponent out, and the last two may split.
    stackWin();
    local.house.computerStyle = ComputerStyle::Passive;
    waitForDeal();
    pressAfter("sortMenu", "Lasthand");
    EXPECT_THAT(textsOf<GameSummary>(), Contains("Game ID : 1"));
    press("crossicon");
    const devserver::Players players = local.table()->deal()->players();
    devserver::Player& rival = *players.back();
    // From 100 a loss puts this opponent out, while the rival's -20 leaves room to lose and stay.
    // That leaves two players, who may split.
    players[1]->initialPoints = 100;
    rival.initialPoints = -20;
    playGame();

    pressAfter("sortMenu", "scoreboard");
    EXPECT_THAT(textsOf<Scoreboard>(), IsSupersetOf({"Scoreboard", PLAYER, "1", "20", "21", "21", "2", "0"}));
    EXPECT_TRUE(phone.shows("rejoinicon"));
    look("scoreboard");
    press("Close");

    const double share = lastSent("score", "/split_winnings/demo/Chips");
    const std::string shareText = numberText(share) + " Chips";
    press("Split");
    EXPECT_THAT(textsOf<SplitWindow>(), IsSupersetOf(Texts{PLAYER, shareText, rival.alias()}));
    look("split");
    press("Yes");
    EXPECT_EQ(phone.findAll("completedIcon").size(), 2u);
    EXPECT_FALSE(phone.shows("Yes"));

    waitForState("winner");
    EXPECT_THAT(textsOf<WinnerWindow>(), IsSupersetOf(Texts{PLAYER, shareText, rival.alias()}));
    EXPECT_DOUBLE_EQ(local.balance(), balance - bet + share);
    look("winners-split");
    press("No");
    waitForState("wait_for_players");
    clock.advance(5s);
    EXPECT_EQ(local.player(), nullptr);
    look("after-round");
}

TEST_F(SeatsAndResults, ADealsGameEndsWithItsWinnerWhoPlaysOnAtTheSameSeat) {
    local.house.preferredSeat = 1;
    local.house.computerStyle = ComputerStyle::Passive;
    stackWin();
    stackWin();
    enterLobby({.skin = "kesto", .screen = {768, 1024}});
    startGame("best_of_2", 2, model::CASH_TAB);
    const double balance = local.balance(CASH);
    look("deals");
    playGame();
    look("summary-deals");
    playGame();

    waitForState("winner");
    // The winnings are the growth of the balance since the start of the round, rounded so that no
    // floating-point remainder gets into the text.
    const std::string won = numberText(core::roundAmount(local.balance(CASH) - balance)) + " INR";
    EXPECT_THAT(textsOf<WinnerWindow>(),
                ElementsAre("CONGRATULATIONS", PLAYER, won, "You want play another round?", "Yes", "No"));
    look("winners-deals");
    // Cleared so that the one sit counted below is the request made by Yes, not the one that
    // started the round.
    local.clearJournal();
    press("Yes");
    waitForState("starting");
    EXPECT_EQ(local.player()->seat, 1);
    EXPECT_EQ(local.received("sit").size(), 1u);
    EXPECT_EQ(textsOf<GameSummary>(), Texts{});
    look("starting");
}

TEST_F(SeatsAndResults, APointsPlayerBuysInAndRefillsWithTheAmountsShown) {
    local.house.computerStyle = ComputerStyle::Passive;
    stackWin();
    enterLobby();
    joinTable("strikes", 2, model::CASH_TAB);
    clock.advance(1s);
    ASSERT_EQ(local.table()->stakes().bet, 5) << "five paise a point";
    // 40 INR is listed twice, for the upper limit and the amount chosen at first. After the slide
    // 4 INR is the one found twice.
    EXPECT_THAT(phone.texts(), IsSupersetOf({"Buy In", "4 INR", "40 INR", "40 INR", "5000 INR"}));
    slideToMinimum();
    local.send(LocalServer::Channel::Table, "seats", local.sent("seats").back());
    clock.advance(1s);
    EXPECT_EQ(phone.findAll("4 INR").size(), 2u) << "the choice outlasts the server's reminder";
    look("buy-in");
    press("Ok");
    EXPECT_EQ(local.received("sit").at(0)["buyin_amount"], (Json{{CASH, 4}}));

    // A middle drop costs 40 points.
    waitForDeal();
    EXPECT_THAT(textsIn(seatOf(PLAYER)), Contains("4"));
    look("points");
    waitForTurn();
    // The drop has to wait for the second turn: after a pick and a discard it counts as a middle
    // drop. Its 40 points at five paise come to 2 INR, which leaves 2 of the 4.
    pick("closed");
    discard("h2");
    waitForTurn();
    drop();
    waitForState("score");
    EXPECT_THAT(textsOf<PlayerGameSummary>(),
                ElementsAre(PLAYER, "Game Score :", "40", "Total Score :", "-2"));
    // The balance is the wallet's after the buy-in, in the unit of the other rows.
    EXPECT_THAT(phone.texts(), IsSupersetOf({"Refill Chips", "2 INR", "4996 INR"}));
    slideToMinimum();
    look("refill");
    press("Ok");
    EXPECT_EQ(local.received("refill"), (std::vector{Json{{"buyin_type", CASH}, {"amount", {{CASH, 2}}}}}));
    waitForDeal();
    EXPECT_THAT(textsIn(seatOf(PLAYER)), Contains("4"));
    // The 6 are the 4 bought in and the 2 refilled. The 2 lost came out of the amount at the
    // table, not out of the balance.
    EXPECT_EQ(local.balance(CASH), 5000 - 6);
}

TEST_F(SeatsAndResults, ARefillThatIsNotTakenGoesWithItsRound) {
    dropShortOfTheMinimum();
    // Short of the minimum, the player loses the seat when the round ends.
    waitUntil([this] { return !local.player(); });
    clock.advance(1s);
    EXPECT_FALSE(phone.shows("Refill Chips"));
    EXPECT_EQ(local.received("refill").size(), 0u);
}

TEST_F(SeatsAndResults, ARefillWindowGoesAsSoonAsThePlayerIsStoodUp) {
    dropShortOfTheMinimum();
    look("refill-offered");
    // A server may stand the player up before it tells the new round or the seats.
    local.send(LocalServer::Channel::Table, "stand", {{"player_id", PLAYER}});
    // So short a wait lets the stand message arrive but leaves no time for a new round to close
    // the window instead.
    clock.advance(10ms);
    EXPECT_FALSE(phone.shows("Refill Chips"));
}

TEST_F(SeatsAndResults, ADamagedConfigurationAsksForTheNextRoundsSeatNoMoreThanOnce) {
    local.house.preferredSeat = 4;
    local.house.computerStyle = ComputerStyle::Passive;
    stackWin();
    stackWin();
    startGame("best_of_2", 6);
    playGame();
    playGame();
    waitForState("winner");
    press("Yes");
    // A table of six, told on the way as a table of two: the player's seat lies beyond the client's places.
    Json config = local.sent("table_config").back();
    config["config"]["maximum_number_of_players"] = 2;
    // The journal is emptied after the configuration has been copied out of it and before the
    // damaged one goes out, so the counts below start there.
    local.clearJournal();
    // With a delay on the line, a client that answered seats messages by asking again would build
    // up a row of requests over the seconds below.
    local.latency = 10ms;
    local.send(LocalServer::Channel::Table, "table_config", config);
    waitForState("starting");
    clock.advance(3s);
    EXPECT_EQ(local.player()->seat, 4);
    EXPECT_EQ(local.received("sit").size(), 1u);
    EXPECT_LT(local.sent("seats").size(), 10u);
}

TEST_F(SeatsAndResults, ReportsOfAProblemAndOfPlayersReachTheServer) {
    local.house.computerStyle = ComputerStyle::Passive;
    stackWin();
    enterLobby({.screen = {1080, 2340}});
    startGame("101", 6);
    const std::string tableId = std::to_string(local.table()->id());
    const std::string roundId = numberText(lastSent("round_id", "/round_id"));

    pressAfter("menu", "Report a Problem");
    writeInForm("Report Problem", "Frozen");
    look("report-problem");
    press("Yes");
    press("Ok");

    const devserver::Account& first = local.table()->room().seats[1]->account;
    const devserver::Account& second = local.table()->room().seats[4]->account;
    pressAfter("menu", "Report On Players");
    // The later seat is pressed first, yet the ticket lists the players in seat order.
    press(second.alias);
    press(first.alias);
    writeInForm("Report on Player", "They collude");
    look("report-players");
    press("Submit");
    EXPECT_TRUE(phone.showsTextWith("Your request has been registered."));
    EXPECT_TRUE(phone.all<platform::TextInput>().empty());

    const std::vector<Json> tickets = local.received("support.raise_ticket");
    ASSERT_EQ(tickets.size(), 2u);
    EXPECT_EQ(tickets[0][2], "game_error");
    EXPECT_THAT(core::toText(tickets[0][3]),
                testing::EndsWith(
                    fmt::format("Table ID: {} Round ID: {} Game ID: 1 Message: Frozen", tableId, roundId)));
    const auto target = [](const devserver::Account& account) {
        return Json::array({std::to_string(account.id), account.alias, ""});
    };
    EXPECT_EQ(tickets[1][2], "block");
    EXPECT_EQ(tickets[1][3], "They collude");
    EXPECT_EQ(tickets[1][4], (Json{{"target_accounts", Json::array({target(first), target(second)})},
                                   {"table_id", tableId},
                                   {"round_id", roundId},
                                   {"game_id", "1"}}));
}

TEST_F(SeatsAndResults, TheComplaintBoxIsInItsPlaceAfterAVisitToTheLobby) {
    startGame("101", 2);
    pressAfter("menu", "Report On Players");
    // The place is noted on the first showing, because the form is taken off the display for the
    // lobby and put back afterwards.
    const platform::Point place = phone.all<platform::TextInput>().at(0)->position();
    pressAfter("menu", "Back to Lobby");
    EXPECT_TRUE(phone.all<platform::TextInput>().empty());
    pressAfter("menu", "Back to Game");
    EXPECT_EQ(phone.all<platform::TextInput>().at(0)->position(), place);
}

TEST_F(SeatsAndResults, AWatcherSeesTheBannerTheDiscardsAndTheConnection) {
    enterLobby();
    watchTable("101", 6);
    waitUntil([this] { return local.sent("discard").size() >= 3; });
    clock.advance(1s);
    EXPECT_TRUE(phone.shows("Watch Mode"));
    EXPECT_FALSE(phone.shows("Join"));
    const std::string discarder = core::textAt(local.sent("discard").front(), "player_id");
    // The screen can hold several of these buttons, so the one lying in the discarder's seat is
    // tapped.
    for (const platform::DisplayObject* button : phone.findAll("trash"))
        if (seatOf(discarder).contains(*button))
            phone.tap(*button);
    EXPECT_TRUE(phone.shows("Discards - " + discarder));
    look("watching");
    press("sortMenu");
    clock.advance(1s);
    look("sub-menu");
    press("sortMenu");

    EXPECT_TRUE(phone.shows("signalOn"));
    // The flag is set before the event goes out, so that a listener reading it finds the new
    // value.
    network.isOnline = false;
    network.dispatch(platform::Network::NETWORK_CHANGE);
    waitUntil([this] { return phone.shows("signalOff"); }, 10s);
    network.isOnline = true;
    network.dispatch(platform::Network::NETWORK_CHANGE);
    waitUntil([this] { return phone.shows("signalOn"); }, 10s);
}

} // namespace
} // namespace rummy::test
