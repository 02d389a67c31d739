/*
 * Plays games from the lobby to the winners' message and holds the server to account for its cards
 * and money. At each step of the run loop the player acts first, then the cards of the current
 * deal are counted. At the end the wagers, the winnings and the player's wallet must agree, so the
 * wallet is read before the lobby is entered.
 */
#include "ServerTest.h"

namespace rummy::test {
namespace {

struct Game {
    const char* type;
    int seats;
    bool overTls;
};

// Gives the parameter its test name, such as best_of_2_2_tls; GoogleTest allows only letters,
// digits and underscores there.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.type << '_' << game.seats << (game.overTls ? "_tls" : "");
}

class WholeGame : public ServerTest, public testing::WithParamInterface<Game> {
public:
    void expectEveryCardOnce(bool hasJokers) {
        const devserver::Deal* deal = server.table()->deal();
        if (!deal || !deal->current())
            return;
        std::map<std::string, int> counts;
        rules::CardGroups places{
            deal->piles().closed(), deal->piles().open(), {deal->piles().cutJoker(), deal->showCard()}};
        for (const devserver::Player* player : deal->players())
            places.push_back(player->hand.cards());
        for (const rules::CardId& card : rules::flatten(places))
            ++counts[card.text()];
        counts.erase("");
        // Two packs make 104 cards, or 106 with jokers. A lost card shows as a count of 1, one
        // held in two places as 3.
        ASSERT_EQ(counts.size(), hasJokers ? 53U : 52U);
        ASSERT_THAT(counts, testing::Each(testing::Pair(testing::_, 2)));
        if (deal->includes(*server.player())) {
            // The player may sort the hand, so only its content is compared.
            ASSERT_TRUE(std::ranges::is_permutation(heldCards, server.player()->hand.cards()));
        }
    }
};

TEST_P(WholeGame, IsPlayedToItsResultWithoutLosingACardOrACoin) {
    const devserver::Stakes& game = server.game(GetParam().type, GetParam().seats, CASH);
    const devserver::Money before = server.demo.wallet[CASH];
    if (GetParam().overTls)
        useTls();
    enterLobby();
    ASSERT_EQ(server.sent("partial_summary").size(), 4U);
    ASSERT_EQ(last("short_summary").size(), server.lobby.games().size());

    sitAt(game);
    runUntil([&] {
        playSoundly();
        expectEveryCardOnce(game.hasJokers());
        // An ASSERT returns from the helper alone, so the loop has to ask for its failure.
        return HasFatalFailure() || !server.sent("winners").empty();
    });
    EXPECT_THAT(server.sent("error"), testing::IsEmpty());

    devserver::Money pot = 0;
    devserver::Money paid = 0;
    devserver::Money ownGain = 0;
    const Json winners = last("winners")["winners_details"];
    ASSERT_EQ(std::ssize(winners), game.seats);
    for (const Json& entry : winners) {
        const auto wagered = devserver::amountIn(entry["wagering_amount"], CASH);
        const auto won = devserver::amountIn(entry["winning_amount"], CASH);
        pot += wagered;
        paid += won;
        // Negative for a loser: 100 wagered and nothing won is -100.
        ownGain += entry["id"] == "demo" ? won - wagered : 0;
    }
    EXPECT_GT(pot, 0);
    // Nine tenths are paid out: 180 of a pot of 200.
    EXPECT_EQ(paid, pot * 9 / 10);
    ask([&] { table->closeGameTable(true); });
    EXPECT_EQ(server.demo.wallet[CASH], before + ownGain);
}

INSTANTIATE_TEST_SUITE_P(OverTls, WholeGame,
                         testing::Values(Game{"101", 2, true}, Game{"best_of_2", 2, true},
                                         Game{"strikes", 6, true}),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(InMemory, WholeGame,
                         testing::Values(Game{"101", 6}, Game{"201", 2}, Game{"best_of_3", 6},
                                         Game{"strikes", 2}, Game{"strikes_no_joker", 2},
                                         Game{"strikes_no_joker", 6}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace rummy::test
