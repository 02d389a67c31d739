/*
 * Plays thousands of random steps on a table and checks that it stays consistent. In each step a
 * visitor connects, disconnects or sends a request with partly senseless data, and then the clock
 * may move. Refusals are expected and counted, while any other exception ends the test. All
 * choices draw on the server's own random generator, so the seed decides the whole game.
 */
#include "support/LocalServer.h"
#include "support/PlatformTest.h"

namespace rummy::test {
namespace {

using core::Json;

// Discards what the table sends. The account must be set before the first act, which reads it once
// the visitor is connected.
struct Visitor final : devserver::Peer {
    void send(std::string_view, const Json&) override {}

    bool isConnected = false;
};

/// Two people who send whatever they like, whenever they like, and come and go.
class Disorder : public PlatformTest, public testing::WithParamInterface<std::tuple<std::string, int>> {
public:
    void act(devserver::Table& table, Visitor& visitor) {
        // A visitor's first act is to connect; after that, about one act in 60 changes the
        // connection instead of sending a request.
        if (!visitor.isConnected || below(60) == 0) {
            visitor.isConnected = !visitor.isConnected;
            return visitor.isConnected ? table.connect(visitor) : table.disconnect(visitor);
        }
        const devserver::Player* player = table.room().find(*visitor.account);
        const rules::CardGroup held = player ? player->hand.cards() : rules::CardGroup();
        const Json amount = table.stakes().amount(table.stakes().minimumBuyIn());
        // Seats run from -1 to 6 to include impossible ones; the cast comes before the
        // subtraction, so -1 does not wrap. The braces evaluate in order, which keeps the random
        // draws repeatable. An empty hand names a fixed card, since below(0) would divide by zero.
        const Json data{{"seat_id", static_cast<int>(below(8)) - 1},
                        {"buyin_amount", amount},
                        {"amount", amount},
                        {"force", below(8) == 0},
                        {"card_index", below(120)},
                        {"pile", below(2) == 0 ? "open" : "closed"},
                        {"card", held.empty() ? "h2" : held[below(held.size())]},
                        {"meld_groups", Json::array({held})}};
        // Repeated names weigh the choice: 3 in 14 are picks and 2 in 14 discards, which keeps a
        // hand moving.
        constexpr std::array REQUESTS{"sit",  "cut",  "pick", "pick",  "pick",   "discard", "discard",
                                      "show", "meld", "drop", "leave", "rejoin", "split",   "refill"};
        try {
            table.handle(visitor, REQUESTS[below(REQUESTS.size())], data);
        } catch (const devserver::Refusal&) {
            ++refusals;
        }
    }

    // The limit must not be 0.
    std::size_t below(std::size_t limit) { return server.house.random() % limit; }

    /// --gtest_random_seed tries other games.
    LocalServer server{network, static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
    int refusals = 0;
};

TEST_P(Disorder, NeverPutsATableOutOfOrder) {
    const auto& [type, seats] = GetParam();
    devserver::Table& table = server.tables.open(server.game(type, seats));
    server.house.computersPerTable = 2;
    std::array<Visitor, 2> visitors;
    visitors[0].account = &server.demo;
    visitors[1].account = &server.house.accounts.add("asha", "open-sesame");

    std::set<std::string_view> states;
    for (int step = 0; step < 3000; ++step) {
        act(table, visitors[below(2)]);
        // Moves time by 0, 0.5 or 1 second, so some requests arrive at the same moment.
        clock.advance(platform::Seconds(static_cast<double>(below(3)) / 2));
        states.insert(table.room().state());
        for (const devserver::Player* player : table.room().players())
            ASSERT_GE(player->locked, 0);
    }
    // Guards against an empty success: the run must have reached both play and scoring, and met
    // some refusal.
    EXPECT_THAT(states, testing::IsSupersetOf({"play", "score"}));
    EXPECT_GT(refusals, 0);

    // Left alone, the table winds down and gives every seat back.
    for (Visitor& visitor : visitors)
        table.disconnect(visitor);
    clock.advance(3h);
    EXPECT_THAT(table.room().players(), testing::IsEmpty());
}

// Three games by two table sizes make six runs.
INSTANTIATE_TEST_SUITE_P(Tables, Disorder,
                         testing::Combine(testing::Values("101", "best_of_2", "strikes"),
                                          testing::Values(2, 6)));

} // namespace
} // namespace rummy::test
