#pragma once

#include "rules/CardId.h"

namespace rummy::rules {

/// The two automatic arrangements of a hand: a display aid that never judges the hand.
///
/// Both return every card exactly once, the jokers first and the leftovers last, and no empty
/// group. An empty `cutJoker` makes no card wild. Both throw `std::invalid_argument` for an empty
/// hand or an id that is no card.
struct SortCards {
    /// Runs of one suit first, then sets from what is left.
    static CardGroups getSequence(const CardGroup& hand, const CardId& cutJoker);
    /// Sets of one rank first, then runs from what is left.
    static CardGroups getTripplet(const CardGroup& hand, const CardId& cutJoker);
};

} // namespace rummy::rules
