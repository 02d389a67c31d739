#pragma once

#include "rules/CardId.h"

#include <string>
#include <vector>

namespace rummy::rules {

enum class MeldKind { PureSequence, Sequence, Set, Jokers, Invalid };

/// What one group of a hand is, and what its cards cost.
struct GroupResult {
    MeldKind kind = MeldKind::Invalid;
    int points = 0;
    /// Which of the hand's sets this is, from 1; 0 for every other kind.
    int setNumber = 0;

    /// The kind in short: "PS", "SS", "S1" and so on, "Jokers" or "Invalid".
    std::string type() const;
};

/// Classifies the groups of a hand and scores it, as advice: only the server judges a declare.
class ValidateMeldGroups {
public:
    static constexpr int FULL_DROP_POINTS = 80;

    /// One result per group, in order. `jokers` are the ids that count as wild.
    std::vector<GroupResult> inititiateMeldValidation(const CardGroups& groups, const CardGroup& jokers);

    /// The rest describes the hand that was evaluated last.
    int finalScore() const { return _finalScore; }
    bool hasPureSeq() const { return _pureSequences > 0; }
    /// Whether the hand has a sequence with jokers, or two sequences of any kind.
    bool hasSeq() const { return _impureSequences > 0 || hasTwoSequences(); }
    /// Whether the rest of the hand gives this group the sequences it needs to count as a meld.
    bool isMelded(const GroupResult& group) const;

private:
    bool hasTwoSequences() const { return _pureSequences + _impureSequences >= 2; }
    bool isCharged(const GroupResult& group) const;

    int _pureSequences = 0;
    int _impureSequences = 0;
    int _finalScore = 0;
};

} // namespace rummy::rules
