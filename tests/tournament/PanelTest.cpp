/*
 * Opens the tournament panel in a client connected to a local server and checks what it shows as
 * rounds change, help loads and prizes scroll. Most tests enter the lobby, open the panel and then
 * push a change through the lobby channel; the clock has to advance before its effect can be seen.
 * The last test lets a tournament on the server move through its states instead.
 */
#include "tournament/TournamentTest.h"

#include "lobby/tournaments/TourneyItemRenderers.h"

#include <gmock/gmock.h>

namespace rummy::test {
namespace {

using namespace devserver;
using testing::ElementsAre;

class Panel : public TournamentTest {
public:
    // Wraps the delta for round 1 of the given tournament in the lobby's message form, with the
    // current server time beside it, and advances the clock so that it has arrived on return.
    void change(int id, const core::Json& delta) {
        local.send(Channel::Lobby, "tournaments_delta",
                   {{"current_time", serverTime()},
                    {"tournaments_delta", {{std::to_string(id), {{"rounds", {{"1", delta}}}}}}}});
        clock.advance();
    }

    // Joins the one text that follows each unit label. Each part ends with a space, the last one
    // too, hence the trailing space in the expected strings.
    std::string countdown() {
        std::string text;
        for (const char* unit : {"Days", "Hours", "Minutes", "Seconds"})
            text += textsAfter(unit, 1).at(0) + " ";
        return text;
    }

    // Moves the finger up by 70% of the screen height, then waits for the list to come to rest.
    void scrollDown() {
        const platform::Rect screen = phone.stage().bounds();
        phone.drag({screen.width / 2, screen.height * 0.9}, {screen.width / 2, screen.height * 0.2});
        clock.advance(3s);
    }
};

TEST_F(Panel, TheCountdownIsAlwaysThatOfTheRoundShown) {
    enterLobby();
    // 90061 seconds is 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
    change(ANNOUNCED_TOURNAMENT, {{"start_time", serverTime() + 90'061}});
    openPanel(ANNOUNCED_TOURNAMENT);
    EXPECT_EQ(countdown(), "01 01 01 01 ");
    clock.advance(1s);
    EXPECT_EQ(countdown(), "01 01 01 00 ");
    // Changes a tournament other than the one on show, so the visible countdown must not take over
    // its two seconds.
    change(FREE_TOURNAMENT, {{"start_time", serverTime() + 2}, {"state", {{"state", "wait_for_players"}}}});
    EXPECT_EQ(countdown(), "01 01 01 00 ");
    press("Close");

    openPanel(FREE_TOURNAMENT);
    EXPECT_EQ(countdown(), "00 00 00 02 ");
    // Five seconds pass on a two-second countdown, which must stop at zero and not go negative.
    // The new start time below has to set it running again from there.
    clock.advance(5s);
    EXPECT_EQ(countdown(), "00 00 00 00 ");
    change(FREE_TOURNAMENT, {{"start_time", serverTime() + 120}});
    EXPECT_EQ(countdown(), "00 00 02 00 ");
}

// Sends level and ranks for round 1 and then for round 2. The later message must not replace what
// is shown for the first round: level 2 and 600 + 2 = 602 chips stay, not level 3 and 603. The
// entry under "0" is another player's and must be ignored too.
TEST_F(Panel, LevelAndChipsFollowTheirMessagesBeforeThePlayerHasEverSatDown) {
    enterLobby();
    openPanel();
    change(FREE_TOURNAMENT, {{"state", {{"state", "level"}}}});
    for (const auto& [roundId, level] : {std::pair(1, 2), std::pair(2, 3)}) {
        core::Json message{{"tournament_id", FREE_TOURNAMENT}, {"round_id", roundId}, {"level_id", level}};
        message["tournament_ranks"] = {{std::to_string(demo().id), {4, level, 600 + level}},
                                       {"0", {1, 1, 9}}};
        local.send(Channel::Lobby, "tournament_level_id", message);
        local.send(Channel::Lobby, "tournament_ranks", message);
    }
    clock.advance();

    EXPECT_THAT(textsAfter("Status ", 5), ElementsAre("Running", "Level ", "2 (Bet 10)", "TChips ", "602"));
    EXPECT_FALSE(phone.shows("Start In ") || phone.shows("Register") || phone.shows("Unregister"));
}

TEST_F(Panel, ACompletedRoundGreysTheRegisterThatItLeavesInSight) {
    enterLobby();
    openPanel();
    // Samples one pixel near the left edge of the button text, at half its height, and splits it
    // into red, green and blue.
    const auto plate = [this] {
        const platform::Rect box = phone.find("Register").boundsIn(phone.stage());
        const platform::Color color = phone.colorAt({box.x + 4, box.center().y});
        return std::array{color >> 16, color >> 8 & 0xFF, color & 0xFF};
    };
    // A colour counts as grey when its three channels differ by less than 8, whatever its
    // brightness.
    const auto isGrey = [](const std::array<platform::Color, 3>& rgb) {
        return std::ranges::max(rgb) - std::ranges::min(rgb) < 8;
    };
    // Shows that the button has a colour to begin with; otherwise the grey check after the round
    // ends would prove nothing.
    EXPECT_FALSE(isGrey(plate()));

    change(FREE_TOURNAMENT, {{"state", {{"state", "winners"}}}});
    EXPECT_TRUE(phone.shows("Completed"));
    EXPECT_TRUE(isGrey(plate()));
    // The button stays visible, so looks aren't enough: pressing it must send no registration to
    // the server.
    press("Register");
    EXPECT_TRUE(local.received("tournament.register").empty());
}

TEST_F(Panel, AHugePrizeRangeCostsOnlyTheRowsInSight) {
    enterLobby();
    openPanel();
    change(FREE_TOURNAMENT, json(R"({"winnings":{"1-2000000000":{"Cash_INR":5}}})"));
    press("Prizes");
    EXPECT_THAT(textsAfter("Position", 1), ElementsAre("Prize"));
    // Counted once the first rows exist, so the limit below measures only what scrolling adds.
    // Building a row for each of the two billion positions would be far beyond it.
    const std::size_t objects = platform::Object::liveCount();

    for (int i = 0; i < 3; ++i)
        scrollDown();
    EXPECT_GE(phone.findAll("5.00").size(), 17u);
    EXPECT_FALSE(phone.shows("Position"));
    EXPECT_LT(platform::Object::liveCount(), objects + 100);
}

// A failed request and an unreadable answer must both lead to a new request at the next opening.
// Once the help has been read it is kept, so opening another tournament, which has no entry in it,
// reports Not Found with the count still at three.
TEST_F(Panel, HelpIsLoadedAgainUntilItCanBeRead) {
    enterLobby();
    const std::pair<Reply, std::string> cases[] = {
        {Reply::fail(), "Error while loading data"},
        {{.body = "<html><p>Moved"}, "Not Found"},
        {{.body =
              "<h><Lobby><TournamentHelp><help101><![CDATA[<b>Play well</b><img src='https://localhost/spy.png'>]]>"
              "</help101></TournamentHelp></Lobby></h>"},
         "Play well"},
    };
    // Copied from the constant cases because the delay is set on the reply. That second of delay
    // is what makes the waiting text visible before the result.
    for (auto [reply, text] : cases) {
        reply.delay = 1s;
        network.route("tournament-help", reply);
        openPanel();
        EXPECT_TRUE(phone.showsTextWith("Please wait.. Loading data"));
        clock.advance(1s);
        EXPECT_TRUE(phone.showsTextWith(text)) << text;
        press("Close");
    }
    openPanel(PAID_TOURNAMENT);
    EXPECT_TRUE(phone.shows("Not Found"));
    EXPECT_EQ(network.requestsTo("tournament-help").size(), 3u);
}

// Views the panel in three stages: before play, with a leaderboard, and with winners. The same
// server tournament serves the last two and moves forward between them, so the stages can't be
// reordered.
TEST_F(Panel, EveryTabFitsInEverySkin) {
    const ClientSetup setups[] = {{"fenwa", {640, 960}}, {"orbel", {1080, 2340}}, {"kesto", {768, 1024}}};
    Tournament& watched = round(NEWCOMERS_TOURNAMENT);
    // The skin is part of the screenshot's name, so the three skins don't overwrite each other's
    // pictures.
    const auto look = [this](const std::string& name) {
        EXPECT_THAT(phone.truncatedTexts(), testing::IsEmpty()) << name;
        phone.screenshot("tournament-" + name + "-" + core::Global::SKIN_ID);
    };

    for (const ClientSetup& setup : setups) {
        enterLobby(setup);
        openPanel(PAID_TOURNAMENT);
        EXPECT_TRUE(phone.showsTextWith("How it is played"));
        look("instructions");
        press("Prizes");
        EXPECT_TRUE(phone.shows("43%"));
        look("prizes");
    }

    // Another account joins before the tournament is moved on, and the two skips bring it to where
    // the panel has a leaderboard but no winners yet.
    watched.enrol(local.house.accounts.add("other", "secret"));
    watched.skipAhead();
    watched.skipAhead();
    for (const ClientSetup& setup : setups) {
        enterLobby(setup);
        openPanel(NEWCOMERS_TOURNAMENT);
        EXPECT_FALSE(phone.all<lobby::LeaderboardItemRenderer>().empty());
        EXPECT_FALSE(phone.shows("Winners"));
        look("leaderboard");
    }

    // Plays on in steps of 30 seconds of test time until the server itself reports winners, so the
    // test doesn't depend on how long the rounds last.
    while (watched.state() != "winners")
        clock.advance(30s);
    for (const ClientSetup& setup : setups) {
        enterLobby(setup);
        openPanel(NEWCOMERS_TOURNAMENT);
        EXPECT_EQ(phone.all<lobby::WinnersItemRenderer>().size(), 3u);
        EXPECT_FALSE(phone.shows("Leaderboard"));
        look("winners");
    }
}

} // namespace
} // namespace rummy::test
