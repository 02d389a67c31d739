#include "e2e/RestlessPlayer.h"
#include "table/cards/PlayerCardComp.h"
#include "table/cards/PlayerCardsContainer.h"
#include "table/windows/GameSummary.h"
#include "table/windows/WinnerWindow.h"

#include <fmt/ranges.h>

namespace rummy::test {
namespace {

using platform::Seconds;
using rules::CardGroup;
using rules::RummyEnums;

struct Kind {
    const char* type;
    int seats;
};

/// The seed chooses. The first six are one of each family and size.
constexpr std::array<Kind, 12> KINDS{{{"101", 2},
                                      {"101", 6},
                                      {"best_of_2", 2},
                                      {"best_of_3", 6},
                                      {"strikes", 2},
                                      {"strikes", 6},
                                      {"201", 2},
                                      {"201", 6},
                                      {"best_of_3", 2},
                                      {"best_of_2", 6},
                                      {"strikes_no_joker", 2},
                                      {"strikes_no_joker", 6}}};

/// On a working connection; less than a turn, so that the server cannot make the move for a stuck screen.
constexpr Seconds TIME_FOR_A_MOVE = 35s;
/// Longer than the longest stall and outage together.
constexpr Seconds TIME_TO_RECONNECT = 10min;
/// By then every flight has ended and the server has heard the arrangement.
constexpr Seconds TIME_TO_SETTLE = 2s;

std::string textOf(const CardGroup& cards) {
    return rules::toHandText({cards});
}

std::string sortedText(CardGroup cards) {
    std::ranges::sort(cards, {}, &rules::CardId::text);
    return textOf(cards);
}

/// A whole game, from the seat to the winners, by a restless player on a bad network.
class TroubledGame : public SeededTest {
public:
    TroubledGame() { local.latency = chance.among(std::array{0ms, 20ms, 80ms, 250ms}); }

    void sitDown() {
        enterLobby();
        clock.advance(3s);
        joinTable(kind.type, kind.seats, model::CASH_TAB);
        clock.advance(3s);
        if (isPoints())
            press("Ok");
        waitForState(RummyEnums::STATE_STARTING);
        // Enough for a second points deal; and a pool game that ends within a few deals.
        if (isPoints())
            local.player()->locked = local.table()->stakes().maximumBuyIn();
        if (const int limit = local.table()->stakes().poolLimit())
            for (devserver::Player* seated : local.table()->room().players())
                seated->initialPoints = limit - 2 - static_cast<int>(chance.below(100));
    }

    bool isPoints() const { return rules::isPointsGame(kind.type); }

    /// At a points table, the result of the second deal.
    bool isDecided() {
        const bool isScore = local.state() == RummyEnums::STATE_SCORE;
        if (!std::exchange(_wasScore, isScore) && isScore)
            ++_scores;
        if (!isPoints())
            return local.state() == RummyEnums::STATE_WINNER;
        return isScore && (_scores >= 2 || local.player()->autoPlays >= devserver::MOST_AUTO_PLAYS);
    }

    /// From left to right, with the cards of a deal that wait under the dealer's stack for their turn to fly.
    CardGroup heldOnScreen() {
        std::vector<const table::PlayerCardComp*> views;
        for (const auto* hand : phone.all<table::PlayerCardsContainer>())
            for (const auto& child : hand->children())
                if (const auto* view = dynamic_cast<const table::PlayerCardComp*>(child.get());
                    view && view->isTouchable() && (view->isVisible() || view->isAnimating()))
                    views.push_back(view);
        std::ranges::stable_sort(views, {}, &table::PlayerCardComp::x);
        CardGroup held;
        for (const auto* view : views)
            held.push_back(view->cardValue());
        return held;
    }

    /// None once the player has dropped or declared.
    CardGroup heldOnServer() {
        const devserver::Deal* deal = local.table()->deal();
        const devserver::Player* own = local.player();
        const bool isInDeal = deal && own && deal->includes(*own) && !own->result;
        return isInDeal ? own->hand.cards() : CardGroup();
    }

    void checkCards() {
        if (!local.isHeard())
            return;
        ASSERT_EQ(sortedText(heldOnScreen()), sortedText(heldOnServer()));
        if (!chance.oneIn(15) || heldOnServer().empty())
            return;

        // The order and the open pile are right once the cards have come to rest.
        const auto before = std::pair(local.journal.sent.size(), badNetwork.breaks());
        clock.advance(TIME_TO_SETTLE);
        const bool wasStill = before == std::pair(local.journal.sent.size(), badNetwork.breaks());
        if (wasStill && local.isHeard() && local.state() == RummyEnums::STATE_PLAY) {
            EXPECT_EQ(textOf(heldOnScreen()), textOf(heldOnServer()));
            EXPECT_EQ(openPile(), local.table()->deal()->piles().openCard().text());
        }
    }

    void checkProgress() {
        const Seconds now = clock.elapsed();
        const auto step = std::tuple(local.state(), heldOnServer().size(), badNetwork.breaks());
        const bool isConnected = std::ranges::any_of(local.connections(devserver::Channel::Table),
                                                     std::not_fn(&devserver::Connection::isStalled));
        if (std::exchange(_step, step) != step || !player.isAwaited() || !isConnected)
            _awaitedSince = now;
        if (isConnected)
            _lastConnected = now;
        ASSERT_LT(now - _awaitedSince, TIME_FOR_A_MOVE) << "the player cannot make the move that is due";
        ASSERT_LT(now - _lastConnected, TIME_TO_RECONNECT) << "the client does not come back";
        ASSERT_LT(now, 10h) << "the game does not end";
    }

    std::string story() {
        std::string text = fmt::format("{} for {}, latency {} s, in the state {}\nscreen: {}", kind.type,
                                       kind.seats, local.latency.count(), local.state(), phone.texts());
        for (const auto* entries : {&local.journal.received, &local.journal.sent})
            for (const auto& entry : std::span(*entries).last(std::min<std::size_t>(entries->size(), 20)))
                text += fmt::format("\n{} {} {:.150}", entries == &local.journal.sent ? "<" : ">", entry.name,
                                    core::writeJson(entry.data));
        return text;
    }

    const Kind kind = KINDS[static_cast<std::size_t>(GetParam()) % KINDS.size()];
    BadNetwork badNetwork{local, chance};
    RestlessPlayer player{*this, badNetwork};

private:
    bool _wasScore = false;
    int _scores = 0;
    std::tuple<std::string_view, std::size_t, int> _step;
    Seconds _awaitedSince{};
    Seconds _lastConnected{};
};

TEST_P(TroubledGame, KeepsTheServersHandOnTheScreenAndReachesItsResult) {
    sitDown();
    badNetwork.begin();
    while (!isDecided()) {
        player.act();
        checkCards();
        checkProgress();
        ASSERT_FALSE(HasFailure()) << story();
    }

    badNetwork.end();
    clock.advance();
    waitUntil([&] { return local.isHeard(); }, 30s);
    if (isDecided()) {
        EXPECT_TRUE(isPoints() ? !phone.all<table::GameSummary>().empty()
                               : !phone.all<table::WinnerWindow>().empty())
            << story();
    }
    EXPECT_EQ(handOnScreen(), "");
    RecordProperty("breaks", badNetwork.breaks());
    RecordProperty("moves", local.received("pick").size() + local.received("discard").size());
    RecordProperty("declares", local.received("meld").size());
    RecordProperty("sawResult", isDecided());
}

INSTANTIATE_TEST_SUITE_P(Seeded, TroubledGame, SeededTest::seeds(SeededTest::setting("RUMMY_E2E_GAMES", 6)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace rummy::test
