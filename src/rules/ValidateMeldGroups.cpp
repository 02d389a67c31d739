/*
 * Sorts each group of a hand into a kind, counts the sequences, and adds up the points of the
 * groups that are charged. Validation works in that order because whether a set or an impure
 * sequence is charged depends on the sequences in the whole hand. The counts and the score stay in
 * the object, so isMelded and the getters answer for the latest hand, and each validation
 * overwrites them.
 */
#include "rules/ValidateMeldGroups.h"

#include <algorithm>
#include <bitset>
#include <iterator>

namespace rummy::rules {
namespace {

constexpr std::size_t SMALLEST_MELD = 3;
constexpr std::size_t LARGEST_SET = 4;
constexpr int HIGH_CARD_POINTS = 10;
constexpr int HIGH_ACE = KING + 1;

CardGroup withoutJokers(CardGroup cards, const CardGroup& wild) {
    std::erase_if(cards, [&](const CardId& card) {
        return card.isPrintedJoker() || std::ranges::find(wild, card) != wild.end();
    });
    return cards;
}

// Aces and court cards cost ten and the others their rank, so A, 7, K costs 27; an id without a
// rank adds nothing.
int pointsOf(const CardGroup& naturals) {
    int points = 0;
    for (const auto& card : naturals) {
        const int rank = card.rank().value_or(0);
        points += rank == ACE ? HIGH_CARD_POINTS : std::min(rank, HIGH_CARD_POINTS);
    }
    return points;
}

/// Whether the cards are of one suit, none twice, and `jokers` can fill the ranks between them.
bool formsSequence(const CardGroup& naturals, int jokers) {
    std::vector<int> ranks;
    for (const auto& card : naturals) {
        const auto rank = card.rank();
        if (!rank || card.suit() != naturals.front().suit())
            return false;
        ranks.push_back(*rank == ACE ? HIGH_ACE : *rank);
    }
    std::ranges::sort(ranks);
    // An ace was sorted in as 14, so it comes last. For A, 2, 3 the ranks are 2, 3, 14, and the
    // ace's gap becomes the smaller of 11 and 1, which needs no joker.
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        int gap = ranks[i] - ranks[i - 1];
        if (ranks[i] == HIGH_ACE) {
            // The ace stands below the lowest card instead when that leaves fewer ranks to fill.
            gap = std::min(gap, ranks.front() - ACE);
        }
        // A gap of 1 means neighbours; 5 and 8 have a gap of 3 and use up two jokers. A gap of 0
        // is the same rank twice, which no joker mends.
        jokers -= gap - 1;
        if (gap == 0 || jokers < 0)
            return false;
    }
    return true;
}

/// Whether the cards are of one rank, and no two of one suit.
bool formsSet(const CardGroup& naturals) {
    std::bitset<LARGEST_SET> suits;
    for (const auto& card : naturals) {
        const auto suit = card.suit();
        if (!suit || card.rank() != naturals.front().rank())
            return false;
        suits.set(static_cast<std::size_t>(*suit));
    }
    // A suit that occurs twice sets one bit only, so the count falls short of the number of cards.
    return suits.count() == naturals.size();
}

GroupResult classify(const CardGroup& group, const CardGroup& wild) {
    const auto naturals = withoutJokers(group, wild);
    const int points = pointsOf(naturals);
    if (group.size() >= SMALLEST_MELD) {
        // In a pure sequence a wild card is simply the card that it is.
        if (formsSequence(group, 0))
            return {.kind = MeldKind::PureSequence};
        // Tried before the set, so one natural card with two jokers is a Sequence.
        if (formsSequence(naturals, static_cast<int>(group.size() - naturals.size())))
            return {.kind = MeldKind::Sequence, .points = points};
        if (group.size() <= LARGEST_SET && formsSet(naturals))
            return {.kind = MeldKind::Set, .points = points};
    }
    // Three or more jokers alone have already returned as a sequence, so Jokers is left for an
    // empty group or one or two of them.
    return {.kind = naturals.empty() ? MeldKind::Jokers : MeldKind::Invalid, .points = points};
}

} // namespace

std::string GroupResult::type() const {
    switch (kind) {
    case MeldKind::PureSequence:
        return "PS";
    case MeldKind::Sequence:
        return "SS";
    case MeldKind::Set:
        return 'S' + std::to_string(setNumber);
    case MeldKind::Jokers:
        return "Jokers";
    case MeldKind::Invalid:
        break;
    }
    return "Invalid";
}

std::vector<GroupResult> ValidateMeldGroups::inititiateMeldValidation(const CardGroups& groups,
                                                                      const CardGroup& jokers) {
    std::vector<GroupResult> results;
    results.reserve(groups.size());
    int sets = 0;
    for (const auto& group : groups) {
        auto& result = results.emplace_back(classify(group, jokers));
        if (result.kind == MeldKind::Set)
            result.setNumber = ++sets;
    }
    const auto count = [&](MeldKind kind) {
        return static_cast<int>(std::ranges::count(results, kind, &GroupResult::kind));
    };
    // Set before the scoring loop, because isCharged reads both counts.
    _pureSequences = count(MeldKind::PureSequence);
    _impureSequences = count(MeldKind::Sequence);

    int score = 0;
    for (const auto& result : results)
        score += isCharged(result) ? result.points : 0;
    _finalScore = std::min(score, FULL_DROP_POINTS);
    return results;
}

bool ValidateMeldGroups::isMelded(const GroupResult& group) const {
    switch (group.kind) {
    case MeldKind::PureSequence:
    case MeldKind::Jokers:
        return true;
    case MeldKind::Sequence:
        return hasPureSeq();
    case MeldKind::Set:
        return hasPureSeq() && hasSeq();
    case MeldKind::Invalid:
        break;
    }
    return false;
}

// A set beside two impure sequences is thus free although isMelded denies it, while both sequences
// are charged for want of a pure one.
bool ValidateMeldGroups::isCharged(const GroupResult& group) const {
    // Two sequences excuse the sets even when neither of them is pure.
    return group.kind == MeldKind::Set ? !hasTwoSequences() : !isMelded(group);
}

} // namespace rummy::rules
