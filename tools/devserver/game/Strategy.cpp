/*
 * Searches a hand for its cheapest arrangement, and reads from it whether to pick the open card,
 * what to throw and how to lay the cards down. Planner lists the possible melds as bit masks,
 * tries each pure sequence as a start, and lets solve place the remaining cards while it remembers
 * solved positions. advice then replays the best start. The costs only guide the choice: whether
 * groups win, and what they score, is left to ValidateMeldGroups.
 */
#include "devserver/game/Strategy.h"

#include "rules/ValidateMeldGroups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <unordered_map>

namespace rummy::devserver {
namespace {

/// One bit for each card of the hand.
using Mask = unsigned;

// Sizes the arrays of Planner, and keeps the masks short enough for Position::key.
constexpr std::size_t MOST_CARDS = 14;
constexpr int MELD_SIZE = 3;
/// Anything longer is two sequences.
constexpr int LONGEST_RUN = 5;
constexpr int HIGH_ACE = rules::KING + 1;

// Costs say how far a hand is from winning. A card's points, 10 at most, only break ties.
constexpr int COST_UNMELDED = 30;
constexpr int COST_JOKER_THROWN = 20;
constexpr int COST_SECOND_RUN_BEGUN = 120;
constexpr int COST_NO_SECOND_RUN = 300;
constexpr int COST_PURE_RUN_BEGUN = 300;
constexpr int COST_NO_PURE_RUN = 600;
constexpr int COST_IMPOSSIBLE = 100'000;
/// An open card tells the others what one collects, so it has to bring real progress.
constexpr int WORTH_PICKING = 35;

/// Cards that make a meld once `missing` more are added.
struct Meld {
    Mask cards = 0;
    // Jokers can fill these places: 5 and 7 of one suit miss 1, 5 and 9 miss 3.
    int missing = 0;
    bool isRun = false;

    bool isPair() const { return missing == 1 && std::popcount(cards) == 2; }
};

/// What is still to be placed.
struct Position {
    Mask cards = 0;
    // Only their number matters to the search; advice picks the actual cards.
    int jokers = 0;
    bool needsRun = true;
    bool needsDiscard = false;

    unsigned key() const {
        // The flags take 2 bits, the jokers 4 and the cards 14, so 20 bits tell all positions
        // apart. More than 15 jokers would spill into the cards.
        return cards << 6 | static_cast<unsigned>(jokers << 2 | needsRun << 1 | needsDiscard);
    }
};

/// The best use of a position's first card.
struct Step {
    enum class Use { Keep, Discard, Meld };

    int cost = COST_IMPOSSIBLE;
    Use use = Use::Keep;
    Meld meld;
    Position next;
};

/// Finds the cheapest way to hold a hand: it tries each pure sequence, and searches the rest exhaustively.
class Planner {
public:
    Planner(const CardGroup& hand, const CardGroup& jokers, bool needsDiscard) : _hand(hand) {
        if (hand.size() > MOST_CARDS)
            throw std::invalid_argument("a hand holds 14 cards at most");
        for (std::size_t index = 0; index < hand.size(); ++index) {
            (isJoker(hand[index], jokers) ? _jokers : _naturals) |= 1U << index;
            // Rank 0 keeps printed jokers out of findMelds. The other jokers keep their rank and
            // suit, so they can also serve as their own card in a pure sequence.
            _ranks[index] = hand[index].rank().value_or(0);
            _suits[index] = static_cast<int>(hand[index].suit().value_or(rules::Suit::Clubs));
        }
        findMelds();

        // The start without a pure sequence comes first, as the plan that the others have to beat.
        // The melds must be complete by now, since solve goes through them.
        tryStart({}, COST_NO_PURE_RUN, needsDiscard);
        for (const Meld& meld : _melds) {
            if (meld.isRun && meld.missing == 0)
                tryStart(meld, 0, needsDiscard);
            else if (meld.isRun && meld.isPair())
                tryStart(meld, COST_PURE_RUN_BEGUN + points(meld.cards), needsDiscard);
        }
    }

    int cost() const { return _cost; }

    Advice advice() {
        Advice advice;
        CardGroup spareJokers = cardsOf(_jokers & ~_pureRun.cards);
        CardGroup unmelded;
        const auto place = [&](const Meld& meld, int jokers) {
            CardGroup cards = cardsOf(meld.cards);
            // A kept card or pair still misses something and gets no joker, so it lands in
            // unmelded. Without a pure sequence the mask is empty and no group is made.
            const bool isComplete = meld.cards != 0 && jokers == meld.missing;
            CardGroup& group = isComplete ? advice.groups.emplace_back() : unmelded;
            group.insert(group.end(), cards.begin(), cards.end());
            for (; jokers > 0; --jokers)
                group.push_back(takeLast(spareJokers));
        };

        place(_pureRun, 0);
        Position position = _start;
        // Follows the steps that solve chose. The drop in jokers from one position to the next is
        // the number that the meld has used.
        while (position.cards != 0) {
            const Step step = solve(position);
            if (step.use == Step::Use::Discard)
                advice.discard = cardsOf(step.meld.cards).front();
            else
                place(step.meld, position.jokers - step.next.jokers);
            position = step.next;
        }
        // All natural cards are placed by now, so the card to throw has to be a joker.
        if (position.needsDiscard)
            advice.discard = takeLast(spareJokers);

        // Jokers are free wherever they lie, and three of them are a sequence.
        for (const CardGroup* rest : {&spareJokers, &unmelded})
            if (!rest->empty())
                advice.groups.push_back(*rest);
        return advice;
    }

private:
    static CardId takeLast(CardGroup& cards) {
        CardId card = cards.back();
        cards.pop_back();
        return card;
    }

    void findMelds() {
        for (std::size_t index = 0; index < _hand.size(); ++index) {
            if (_ranks[index] == 0)
                continue;
            extendRun(1U << index, _suits[index], _ranks[index], _ranks[index]);
            extendSet(1U << index, _ranks[index], _suits[index]);
        }
    }

    void extendRun(Mask cards, int suit, int lowest, int highest) {
        // Each stage is recorded, even a single card, which two jokers can complete. 5, 6 and 9
        // span five ranks with three cards, so they miss 2.
        _melds.push_back({cards, std::max(highest - lowest + 1, MELD_SIZE) - std::popcount(cards), true});
        for (std::size_t index = 0; index < _hand.size(); ++index) {
            // An ace can begin a run as its lowest card, but one that is added counts above the
            // king. So A-2-3 and Q-K-A are found, and K-A-2 is not.
            const int rank = _ranks[index] == rules::ACE ? HIGH_ACE : _ranks[index];
            if (_suits[index] == suit && rank > highest && rank - lowest < LONGEST_RUN)
                extendRun(cards | 1U << index, suit, lowest, rank);
        }
    }

    void extendSet(Mask cards, int rank, int highestSuit) {
        if (std::popcount(cards) > 1)
            _melds.push_back({cards, std::max(MELD_SIZE - std::popcount(cards), 0), false});
        // Suits only rise, so a set has no suit twice and each combination is found once. A second
        // copy of a card leads to a set of its own.
        for (std::size_t index = 0; index < _hand.size(); ++index)
            if (_ranks[index] == rank && _suits[index] > highestSuit)
                extendSet(cards | 1U << index, rank, _suits[index]);
    }

    void tryStart(const Meld& pureRun, int ownCost, bool needsDiscard) {
        // solve adds no negative cost, so such a start cannot become the best.
        if (ownCost >= _cost)
            return;
        const Position start{_naturals & ~pureRun.cards, std::popcount(_jokers & ~pureRun.cards), true,
                             needsDiscard};
        if (const int cost = ownCost + solve(start).cost; cost < _cost) {
            _cost = cost;
            _pureRun = pureRun;
            _start = start;
        }
    }

    static int finalCost(const Position& position) {
        // With no natural card left, the discard comes out of the jokers. Three jokers beyond that
        // make the second sequence by themselves; two do not.
        const int jokers = position.jokers - (position.needsDiscard ? 1 : 0);
        if (jokers < 0)
            return COST_IMPOSSIBLE;
        return (position.needsDiscard ? COST_JOKER_THROWN : 0) +
               (position.needsRun && jokers < MELD_SIZE ? COST_NO_SECOND_RUN : 0);
    }

    Step solve(const Position& position) {
        if (position.cards == 0)
            return {.cost = finalCost(position)};
        if (const auto known = _solved.find(position.key()); known != _solved.end())
            return known->second;

        Step best;
        const auto consider = [&](Step::Use use, const Meld& meld, int cost, int jokers, bool makesRun) {
            const Position next{position.cards & ~meld.cards, position.jokers - jokers,
                                position.needsRun && !makesRun,
                                position.needsDiscard && use != Step::Use::Discard};
            if (const int total = cost + solve(next).cost; total < best.cost)
                best = {total, use, meld, next};
        };

        // Each choice below uses up this first card, so positions shrink until the search ends,
        // and the same groups are not tried in every order. It is marked as missing 2 so that
        // advice does not take a kept card for a finished meld.
        const Meld first{1U << std::countr_zero(position.cards), MELD_SIZE - 1};
        consider(Step::Use::Keep, first, COST_UNMELDED + points(first.cards), 0, false);
        if (position.needsDiscard)
            consider(Step::Use::Discard, first, 0, 0, false);
        for (const Meld& meld : _melds) {
            if ((meld.cards & first.cards) == 0 || (meld.cards & ~position.cards) != 0)
                continue;
            if (meld.missing <= position.jokers)
                consider(Step::Use::Meld, meld, 0, meld.missing, meld.isRun);
            // 7 and 8 of one suit cost 30 + 15 = 45 as a pair, against 37 + 38 = 75 one by one.
            if (meld.isPair())
                consider(Step::Use::Keep, meld, COST_UNMELDED + points(meld.cards), 0, false);
            // This costs 90 more than the plain pair, but avoids the 300 for having no second
            // sequence.
            if (meld.isPair() && meld.isRun && position.needsRun)
                consider(Step::Use::Keep, meld, COST_SECOND_RUN_BEGUN + points(meld.cards), 0, true);
        }
        return _solved[position.key()] = best;
    }

    int points(Mask cards) const {
        int sum = 0;
        // Each pass clears the lowest bit that is set.
        for (; cards != 0; cards &= cards - 1) {
            const int rank = _ranks[static_cast<std::size_t>(std::countr_zero(cards))];
            sum += rank == rules::ACE ? 10 : std::min(rank, 10);
        }
        return sum;
    }

    CardGroup cardsOf(Mask cards) const {
        CardGroup group;
        for (; cards != 0; cards &= cards - 1)
            group.push_back(_hand[static_cast<std::size_t>(std::countr_zero(cards))]);
        std::ranges::sort(group, {}, &CardId::position);
        return group;
    }

    // Held by reference, so the hand must outlive the planner.
    const CardGroup& _hand;
    /// 0 for a printed joker.
    std::array<int, MOST_CARDS> _ranks{};
    std::array<int, MOST_CARDS> _suits{};
    Mask _naturals = 0;
    Mask _jokers = 0;
    std::vector<Meld> _melds;
    // Shared by all starts, since a position and the fixed list of melds decide the cost of what
    // is left.
    std::unordered_map<unsigned, Step> _solved;

    int _cost = COST_IMPOSSIBLE;
    Meld _pureRun;
    Position _start;
};

} // namespace

bool wantsOpenCard(const CardGroup& hand, const CardId& openCard, const CardGroup& jokers, bool isFirstPick) {
    if (isJoker(openCard, jokers))
        return isFirstPick;
    CardGroup withCard = hand;
    withCard.push_back(openCard);
    // The open card is judged with 14 cards and one to throw, against the 13 as they are. A hand
    // that costs 85 takes it if the cost falls to 50 or less. The second test catches small gains
    // that finish the hand: a lone 2 costs 32, less than WORTH_PICKING, yet going from 32 to 0 is
    // taken. A loose card costs more than 30, so 20 or less means that everything is melded.
    const int cost = Planner(withCard, jokers, true).cost();
    const int costWithout = Planner(hand, jokers, false).cost();
    return cost + WORTH_PICKING <= costWithout || (cost <= COST_JOKER_THROWN && costWithout > cost);
}

Advice adviseDiscard(const CardGroup& hand, const CardGroup& jokers) {
    Advice advice = Planner(hand, jokers, true).advice();
    advice.canShow = isWinning(advice.groups, jokers);
    return advice;
}

CardGroups arrange(const CardGroup& hand, const CardGroup& jokers) {
    // No discard is planned, so every card of the hand ends up in a group.
    return Planner(hand, jokers, false).advice().groups;
}

bool isJoker(const CardId& card, const CardGroup& jokers) {
    return card.isPrintedJoker() || std::ranges::find(jokers, card) != jokers.end();
}

bool isWinning(const CardGroups& groups, const CardGroup& jokers) {
    rules::ValidateMeldGroups validator;
    validator.inititiateMeldValidation(groups, jokers);
    return validator.hasPureSeq() && validator.hasSeq() && validator.finalScore() == 0;
}

int pointsOf(const CardGroups& groups, const CardGroup& jokers) {
    rules::ValidateMeldGroups validator;
    validator.inititiateMeldValidation(groups, jokers);
    return validator.finalScore();
}

} // namespace rummy::devserver
