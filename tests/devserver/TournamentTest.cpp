/*
 * Takes the demo player through registration, the levels of a tournament, rejoining and leaving.
 * Requests go through the lobby client or straight to the site, and the server answers partly with
 * allocations that tell the player which table to open or that there is none. followAllocations
 * acts on these and has to be called at every step of a run, or the player would miss the next
 * table. Tests set chips and wallet directly in the server to force a win, a shortage or a
 * refusal.
 */
#include "ServerTest.h"

namespace rummy::test {
namespace {

using Action = model::TourneyRegistration::Action;
using devserver::FREE_TOURNAMENT;
using devserver::PAID_TOURNAMENT;

class Tournament : public ServerTest {
public:
    Tournament() { enterLobby(); }

    /// What the player is told; empty for a success.
    std::string request(int id, Action action = Action::Register) {
        ask([&] { lobby->sendTourneyRegisterRequest({std::to_string(id), "1", "1", action}); });
        // Searches backwards for the newest web reply, because the request may also bring messages
        // on other channels, some of them after the reply. At least one web reply must have been
        // heard.
        const auto reply = std::ranges::find(heard.rbegin(), heard.rend(), Channel::Web,
                                             &devserver::Journal::Entry::channel);
        return reply->name.ends_with("Success") ? "" : core::textAt(reply->data, "message");
    }

    /// Opens and closes tables as they are allocated.
    void followAllocations() {
        const std::string allocated = core::textAt(last("tournament_allocation"), "table_id");
        // exchange stores the new id and returns the old one, so each allocation is acted on once,
        // however often this is called.
        if (allocated == std::exchange(_tableId, allocated))
            return;
        // The text "null" means that the player has no table now, as between levels or when out of
        // chips.
        if (allocated == "null")
            table.reset();
        else
            openTable(last("tournament_allocation"));
    }

    std::string playerState() const { return core::textAt(last("tournament_player_state"), "state"); }

private:
    std::string _tableId;
};

TEST_F(Tournament, RegistrationTakesTheFeeOrSaysWhyNot) {
    const double before = server.balance(CASH);
    EXPECT_EQ(request(PAID_TOURNAMENT), "");
    EXPECT_EQ(server.balance(CASH), before - 50);
    // Eleven others were registered already, and the player is the twelfth.
    EXPECT_EQ(
        last("tournaments_delta")["tournaments_delta"]["102"]["rounds"]["1"]["number_of_registered_players"],
        12);
    EXPECT_THAT(request(PAID_TOURNAMENT), testing::HasSubstr("already"));
    EXPECT_EQ(request(PAID_TOURNAMENT, Action::Unregister), "");
    EXPECT_EQ(server.balance(CASH), before);

    EXPECT_THAT(request(devserver::ANNOUNCED_TOURNAMENT), testing::HasSubstr("not open"));
    // From here on each change to the account stays in force for the checks that follow.
    server.demo.wallet[CASH] = 0;
    EXPECT_THAT(request(PAID_TOURNAMENT), testing::HasSubstr("take you to cashier"));
    server.demo.hasDeposited = true;
    EXPECT_THAT(request(devserver::NEWCOMERS_TOURNAMENT), testing::HasSubstr("only for free players"));
    server.demo.isProfileComplete = false;
    EXPECT_THAT(request(FREE_TOURNAMENT), testing::HasSubstr("verify your Email"));
    // The profile is still incomplete, yet the answer is about the places, so a full tournament is
    // noticed first.
    server.lobby.tournament(FREE_TOURNAMENT).fillTo(devserver::TournamentPlan::CAPACITY);
    EXPECT_THAT(request(FREE_TOURNAMENT), testing::HasSubstr("full"));
}

TEST_F(Tournament, RunsThroughItsLevelsToItsWinnersAndIsOfferedAgain) {
    devserver::Tournament& round = server.lobby.tournament(PAID_TOURNAMENT);
    // Computers alone do not start the tournament, even long after its time.
    clock.advance(10min);
    ASSERT_EQ(round.state(), "registration") << "it waits for a person";
    request(PAID_TOURNAMENT);
    // The player has to be registered before find can return an entry. This many chips carry the
    // player through every level to first place.
    round.find(server.demo)->chips = 100'000 * devserver::WHOLE;
    // Read after the fee has been paid, so the prize shows up in full as the difference.
    const double before = server.balance(CASH);

    server.clearJournal();
    runUntil([&] {
        followAllocations();
        // Between levels there is no table, and nothing to play.
        if (table)
            playSoundly();
        return round.state() == "winners";
    });

    std::vector<std::string> states;
    // Other tournaments report their states too, so only those of this one are kept.
    for (const Json& message : server.sent("tournament_state"))
        if (message["tournament_id"] == PAID_TOURNAMENT)
            states.push_back(message["state"]);
    EXPECT_THAT(states, testing::ElementsAre("starting", "level", "level_gap", "level", "level_gap", "level",
                                             "finish", "winners"));
    EXPECT_THAT(server.sent("error"), testing::IsEmpty());
    EXPECT_GE(server.sent("table_config").size(), 3U);

    const Json winners = round.toJson()["rounds"]["1"]["winners"];
    EXPECT_EQ(winners[0][4], "demo");
    EXPECT_EQ(winners[0][5], json(R"({"Cash_INR": 258})"));
    EXPECT_EQ(server.balance(CASH), before + 258);
    int chips = 0;
    for (const Json& row : winners)
        chips += row[2].get<int>();
    // No chips appear or vanish in play: eleven players with 1,000 each and the 100,000 given to
    // the demo player make 111,000.
    EXPECT_EQ(chips, 111'000);
    EXPECT_TRUE(last("tournaments_delta")["tournaments_delta"]["102"]["rounds"].contains("2"));
}

TEST_F(Tournament, APlayerOutOfChipsCanRejoinAndLeave) {
    devserver::Tournament& round = server.lobby.tournament(PAID_TOURNAMENT);
    request(PAID_TOURNAMENT);
    // Enough to be given a table, but a single drop leaves too few to go on.
    round.find(server.demo)->chips = 400 * devserver::WHOLE;
    // Posts the call straight to the site and returns its error code, or an empty string if it has
    // none. As this does not go through ask, the clock is moved on here.
    const auto call = [&](const std::string& method) {
        const Json body{{"method", method}, {"params", {appModel.sessionId, PAID_TOURNAMENT, 1}}};
        const Json reply = json(server.site.respond({.target = "/rpc/tournament", .body = body.dump()}).body);
        clock.advance();
        return reply.value("/error/data/string_code"_json_pointer, "");
    };
    server.stack({});
    runUntil([&] {
        followAllocations();
        return server.isPlayersTurn();
    });
    EXPECT_EQ(last("state")["remaining_time"], 30);
    // Rejoining is refused while the player still has chips in play.
    EXPECT_EQ(call("tournament.rejoin"), "invalid_state");

    ask([&] { table->sendDropRequest(); });
    EXPECT_EQ(last("tournament_allocation")["table_id"], "null");
    EXPECT_EQ(playerState(), "need_rejoin");
    // One rupee below the price of 25, to test the limit from both sides. The successful call then
    // leaves exactly nothing.
    server.demo.wallet[CASH] = 24 * devserver::WHOLE;
    EXPECT_EQ(call("tournament.rejoin"), "insufficient_balance");
    server.demo.wallet[CASH] = 25 * devserver::WHOLE;
    EXPECT_EQ(call("tournament.rejoin"), "");
    EXPECT_EQ(server.balance(CASH), 0);

    runUntil([&] {
        followAllocations();
        return server.isPlayersTurn();
    });
    EXPECT_EQ(last("tournament_ranks")["tournament_ranks"][std::to_string(server.demo.id)][2], 1000);
    EXPECT_EQ(call("tournament.leave"), "");
    // Emptied after leaving, so any allocation found at the end would have been sent to a player
    // who is no longer taking part. The round still plays on to its winners.
    heard.clear();
    runUntil([&] { return round.state() == "winners"; });
    EXPECT_TRUE(last("tournament_allocation").is_null());
    EXPECT_EQ(server.balance(CASH), 0);
}

} // namespace
} // namespace rummy::test
