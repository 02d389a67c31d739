/*
 * Arranges a hand for display by running two searches in turn, one for runs within a suit and one
 * for sets of a rank. Each search returns the groups it found and its leftovers, and the second
 * sees only the leftovers of the first, so the order of the two is all that separates the public
 * arrangements. Printed jokers are taken out beforehand, while wild cards take part as ordinary
 * cards and join the jokers only if no group took them. Nothing is kept between calls.
 */
#include "rules/SortCards.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace rummy::rules {
namespace {

/// Black and red alternate, so that neighbouring runs are easy to tell apart.
constexpr std::array SUIT_ORDER{Suit::Clubs, Suit::Hearts, Suit::Diamonds, Suit::Spades};

/// A run may skip one rank: a joker or a pick would close the gap.
constexpr int WIDEST_RUN_STEP = 2;

using Ranks = std::vector<int>;

/// What a search made of its input: the groups it found and what fitted in none.
template <class Group>
struct Found {
    std::vector<Group> groups;
    Group leftovers;
};

using Search = Found<CardGroup> (*)(const CardGroup&);

// `tail` must be an rvalue, a temporary or a std::move: with an lvalue the two parameters would
// deduce different types for `List`. Its elements are moved from.
template <class List>
void append(List& list, List&& tail) {
    std::ranges::move(tail, std::back_inserter(list));
}

bool isQueenOrKing(int rank) {
    return rank >= QUEEN;
}

/// Lets the aces that found no low run stand above a queen or a king.
void pairAces(Found<Ranks>& pass) {
    auto& others = pass.leftovers;
    if (others.empty() || others.front() != ACE)
        return;
    Ranks lonelyAces;
    // std::erase takes all aces out at once and returns their number; each is then placed by
    // itself. With 5 and 12 left beside an ace, the ace forms the group 12, 1 and only 5 remains.
    for (auto aces = std::erase(others, ACE); aces > 0; --aces) {
        const auto court = std::ranges::find_if(others, isQueenOrKing);
        // An ace added to a run becomes its last rank, so that run no longer ends in a queen or
        // king and cannot take a second ace.
        const auto highRun =
            std::ranges::find_if(pass.groups, [](const Ranks& run) { return isQueenOrKing(run.back()); });
        if (court != others.end()) {
            pass.groups.push_back({*court, ACE});
            others.erase(court);
        } else if (highRun != pass.groups.end()) {
            highRun->push_back(ACE);
        } else {
            lonelyAces.push_back(ACE);
        }
    }
    others.insert(others.begin(), lonelyAces.begin(), lonelyAces.end());
}

Found<Ranks> runPass(const Ranks& ranks) {
    const auto endsRun = [](int rank, int next) { return next <= rank || next > rank + WIDEST_RUN_STEP; };
    Found<Ranks> pass;
    for (auto first = ranks.begin(); first != ranks.end();) {
        // adjacent_find stops at the last rank before a break, so the run ends one past it. From
        // 2, 3, 5, 9 come the run 2, 3, 5 and the leftover 9.
        const auto last = std::adjacent_find(first, ranks.end(), endsRun);
        const auto end = last == ranks.end() ? last : std::next(last);
        if (end - first > 1) {
            pass.groups.emplace_back(first, end);
        } else {
            pass.leftovers.push_back(*first);
        }
        first = end;
    }
    pairAces(pass);
    return pass;
}

/// The runs among one suit's ranks. Second copies get a pass of their own, with the leftovers.
Found<Ranks> findRunsOfSuit(Ranks ranks) {
    // Sorting puts equal ranks side by side, which the split below relies on: 3, 3, 4 gives 3, 4
    // as distinct and 3 as a copy.
    std::ranges::sort(ranks);
    Ranks distinct;
    Ranks copies;
    for (const int rank : ranks)
        (!distinct.empty() && distinct.back() == rank ? copies : distinct).push_back(rank);
    auto found = runPass(distinct);
    if (!copies.empty()) {
        append(copies, std::move(found.leftovers));
        auto second = runPass(copies);
        append(found.groups, std::move(second.groups));
        found.leftovers = std::move(second.leftovers);
    }
    std::ranges::stable_sort(found.groups, {}, [](const Ranks& run) { return run.front(); });
    return found;
}

Ranks ranksOf(Suit suit, const CardGroup& cards) {
    Ranks ranks;
    for (const auto& card : cards) {
        if (card.suit() == suit)
            ranks.push_back(card.rank().value());
    }
    return ranks;
}

CardGroup cardsOf(Suit suit, const Ranks& ranks) {
    CardGroup cards;
    cards.reserve(ranks.size());
    for (const int rank : ranks)
        cards.emplace_back(suit, rank);
    return cards;
}

Found<CardGroup> findRuns(const CardGroup& cards) {
    Found<CardGroup> found;
    for (const Suit suit : SUIT_ORDER) {
        const auto inSuit = findRunsOfSuit(ranksOf(suit, cards));
        for (const auto& run : inSuit.groups)
            found.groups.push_back(cardsOf(suit, run));
        append(found.leftovers, cardsOf(suit, inSuit.leftovers));
    }
    return found;
}

Found<CardGroup> findSets(const CardGroup& cards) {
    std::array<CardGroup, KING + 1> byRank;
    CardGroup repeats;
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        // Every copy but the last goes to the repeats, so that no set holds the same card twice:
        // h7, h7, c7 gives the set h7, c7 and one h7 left over.
        const bool comesAgain = std::find(std::next(card), cards.end(), *card) != cards.end();
        const auto rank = static_cast<std::size_t>(card->rank().value());
        (comesAgain ? repeats : byRank.at(rank)).push_back(*card);
    }
    Found<CardGroup> found;
    for (auto& ofRank : byRank) {
        if (ofRank.size() > 1) {
            found.groups.push_back(std::move(ofRank));
        } else {
            append(found.leftovers, std::move(ofRank));
        }
    }
    append(found.leftovers, std::move(repeats));
    return found;
}

CardGroups arrange(const CardGroup& hand, const CardId& cutJoker, Search first, Search second) {
    if (hand.empty() || !std::ranges::all_of(hand, &CardId::isValid))
        throw std::invalid_argument("cannot sort the hand \"" + toHandText({hand}) + '"');
    CardGroup jokers;
    CardGroup naturals;
    for (const auto& card : hand)
        (card.isPrintedJoker() ? jokers : naturals).push_back(card);
    auto firstFound = first(naturals);
    auto secondFound = second(firstFound.leftovers);
    CardGroup leftovers;
    // Must come before the jokers are moved into the result. With a nine cut, h3, h4, h9 gives the
    // run h3, h4 and puts h9 with the jokers.
    for (const auto& card : secondFound.leftovers)
        (card.isWildUnder(cutJoker) ? jokers : leftovers).push_back(card);

    CardGroups groups;
    groups.push_back(std::move(jokers));
    append(groups, std::move(firstFound.groups));
    append(groups, std::move(secondFound.groups));
    groups.push_back(std::move(leftovers));
    std::erase_if(groups, [](const CardGroup& group) { return group.empty(); });
    return groups;
}

} // namespace

CardGroups SortCards::getSequence(const CardGroup& hand, const CardId& cutJoker) {
    return arrange(hand, cutJoker, findRuns, findSets);
}

CardGroups SortCards::getTripplet(const CardGroup& hand, const CardId& cutJoker) {
    return arrange(hand, cutJoker, findSets, findRuns);
}

} // namespace rummy::rules
