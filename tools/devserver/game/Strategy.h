#pragma once

#include "rules/CardId.h"

// What a sound player does with a hand. `jokers` is the list of a "joker" message.
namespace rummy::devserver {

using rules::CardGroup;
using rules::CardGroups;
using rules::CardId;

/// How to end a turn.
struct Advice {
    CardId discard;
    /// The 13 cards that stay.
    CardGroups groups;
    /// The groups win, so `discard` is the card to show with.
    bool canShow = false;
};

/// Whether the open card is worth more to these 13 cards than a draw from the closed pile.
/// A joker may be taken only as the first pick of a deal.
bool wantsOpenCard(const CardGroup& hand, const CardId& openCard, const CardGroup& jokers, bool isFirstPick);

/// For a hand of 14.
Advice adviseDiscard(const CardGroup& hand, const CardGroup& jokers);

/// Lays a hand down: the melds, then one group of whatever is left.
CardGroups arrange(const CardGroup& hand, const CardGroup& jokers);

bool isJoker(const CardId& card, const CardGroup& jokers);
bool isWinning(const CardGroups& groups, const CardGroup& jokers);
/// What the groups cost a player who loses with them.
int pointsOf(const CardGroups& groups, const CardGroup& jokers);

} // namespace rummy::devserver
