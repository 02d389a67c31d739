#pragma once

#include "core/GameProps.h"
#include "rules/CardId.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace rummy::table {

/// The cards of a hand between turns; a picked card makes one more.
inline constexpr std::size_t HAND_SIZE = core::GameProps::HAND_CARDS_NUMBER;

/// Names one card of the hand. An id cannot: with two packs the hand may hold it twice.
enum class CardKey {};

/// Where a card lies in the hand: its group, and its position in that group.
struct HandPlace {
    std::size_t groupIndex = 0;
    std::size_t cardIndex = 0;

    bool operator==(const HandPlace&) const = default;
};

enum class HandEnd { Left, Right };

/// The player's cards in their groups, with the selection and the picked card. No group is ever empty.
class HandArrangement {
public:
    struct Card {
        CardKey key;
        rules::CardId id;
    };
    using Group = std::vector<Card>;

    const std::vector<Group>& groups() const { return _groups; }
    /// The arrangement as it goes to the server.
    rules::CardGroups cardIds() const;
    std::size_t cardCount() const;
    bool isEmpty() const { return _groups.empty(); }

    /// These three throw for a card or a place that the hand does not have.
    HandPlace placeOf(CardKey key) const;
    const Card& at(HandPlace place) const;
    const rules::CardId& idOf(CardKey key) const { return at(placeOf(key)).id; }

    /// Replaces every card. The selection ends; the picked mark passes to the last new card with its id.
    void replace(const rules::CardGroups& groups);
    /// Puts the turn's picked card at the end of the last group.
    CardKey addPicked(const rules::CardId& id);
    void remove(CardKey key);
    /// The card with that id which a discard most likely means: `requested`, else the picked one, else a
    /// selected one, else the first.
    std::optional<CardKey> findDiscard(const rules::CardId& id, std::optional<CardKey> requested) const;
    void forgetPicked() { _picked.reset(); }

    void moveAfter(CardKey key, CardKey neighbour);
    void moveToFront(CardKey key, std::size_t groupIndex);
    /// Makes a new group of these cards, in this order.
    void regroup(const std::vector<CardKey>& keys, HandEnd end);

    /// The selected cards in the order in which they were tapped.
    const std::vector<CardKey>& selection() const { return _selection; }
    bool isSelected(CardKey key) const;
    void toggle(CardKey key);
    void unselect(CardKey key) { std::erase(_selection, key); }
    void clearSelection() { _selection.clear(); }

private:
    Card newCard(const rules::CardId& id);
    /// Leaves the card's group in place even when that empties it, so that group numbers stay valid.
    Card takeOut(CardKey key);
    void dropEmptyGroups();

    std::vector<Group> _groups;
    std::vector<CardKey> _selection;
    std::optional<CardKey> _picked;
    int _cardsMade = 0;
};

} // namespace rummy::table
