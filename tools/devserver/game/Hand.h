#pragma once

#include "devserver/Protocol.h"
#include "devserver/game/Strategy.h"

namespace rummy::devserver {

/// A player's cards, in the arrangement that the player sent last.
class Hand {
public:
    Hand() = default;
    explicit Hand(CardGroup cards) : _groups{std::move(cards)} {}

    CardGroup cards() const { return rules::flatten(_groups); }
    const CardGroups& groups() const { return _groups; }

    void add(const CardId& card) { _groups.back().push_back(card); }
    /// Refuses a card that the hand does not hold.
    void remove(const CardId& card);
    /// False, and nothing changes, unless the groups hold exactly the hand's cards.
    bool rearrange(CardGroups groups);

    /// The data of a "hand" message.
    Json toJson() const;

private:
    CardGroups _groups;
};

/// Reads `meld_groups`.
CardGroups toCardGroups(const Json& groups);

} // namespace rummy::devserver
