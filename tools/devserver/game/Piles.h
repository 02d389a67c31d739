#pragma once

#include "devserver/game/Strategy.h"

#include <random>

namespace rummy::devserver {

/// Cards that a test wants in certain places. Whatever it leaves out comes from the shuffled deck.
struct StackedDeal {
    /// The person's hand first, then those of the others in turn order.
    CardGroups hands;
    CardId joker;
    CardId open;
    /// In the order in which they are drawn.
    CardGroup closed;
    /// All other cards lie under the open one, so that a reshuffle follows when `closed` is used up.
    bool isClosedPileComplete = false;
    /// Whether the person has the first turn, or the player after the person.
    bool personStarts = true;
};

/// The cards of one deal that are in nobody's hand.
class Piles {
public:
    static constexpr int PACKS = 2;
    static constexpr std::size_t HAND_SIZE = 13;

    /// A shuffled deck.
    Piles(bool hasJokers, std::mt19937& random);

    void cut(std::size_t index);
    /// Gives out the hands, and turns up the joker and the open card.
    CardGroups deal(std::size_t players, const StackedDeal& stacked);

    /// The top card of a pile is its last.
    const CardGroup& closed() const { return _closed; }
    const CardGroup& open() const { return _open; }
    /// Empty while the open pile is.
    CardId openCard() const { return _open.empty() ? CardId() : _open.back(); }
    /// Empty in a game without jokers.
    const CardId& cutJoker() const { return _cutJoker; }
    const CardGroup& jokers() const { return _jokers; }

    CardId drawClosed();
    CardId drawOpen();
    void discard(const CardId& card) { _open.push_back(card); }
    /// Makes a new closed pile of all open cards but the top one.
    void reshuffle();

private:
    void takeOut(const CardId& card);
    void findJokers();

    bool _hasJokers;
    std::mt19937& _random;
    CardGroup _closed;
    CardGroup _open;
    CardId _cutJoker;
    CardGroup _jokers;
};

} // namespace rummy::devserver
