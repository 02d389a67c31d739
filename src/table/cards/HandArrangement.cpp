/*
 * Keeps the hand as ordered groups of keyed cards, along with the tapped selection and the picked
 * mark. Edits find a card by key, take it out, insert it elsewhere if it stays in the hand, and
 * drop emptied groups last. Selection and picked mark refer to keys, so they survive moves between
 * groups.
 */
#include "table/cards/HandArrangement.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace rummy::table {

using rules::CardId;

rules::CardGroups HandArrangement::cardIds() const {
    rules::CardGroups ids;
    for (const auto& group : _groups)
        std::ranges::transform(group, std::back_inserter(ids.emplace_back()), &Card::id);
    return ids;
}

std::size_t HandArrangement::cardCount() const {
    std::size_t count = 0;
    for (const auto& group : _groups)
        count += group.size();
    return count;
}

HandPlace HandArrangement::placeOf(CardKey key) const {
    for (std::size_t groupIndex = 0; groupIndex < _groups.size(); ++groupIndex) {
        const auto& group = _groups[groupIndex];
        if (const auto card = std::ranges::find(group, key, &Card::key); card != group.end())
            return {groupIndex, static_cast<std::size_t>(card - group.begin())};
    }
    throw std::out_of_range("the card is not in the hand");
}

const HandArrangement::Card& HandArrangement::at(HandPlace place) const {
    return _groups.at(place.groupIndex).at(place.cardIndex);
}

void HandArrangement::replace(const rules::CardGroups& groups) {
    // The id must be read before the groups are cleared, since the old key finds nothing
    // afterwards. An empty pickedId matches no new card, because newCard turns empty ids into card
    // backs.
    const CardId pickedId = _picked ? idOf(*_picked) : CardId();
    _picked.reset();
    _selection.clear();
    _groups.clear();
    for (const auto& ids : groups) {
        auto& group = _groups.emplace_back();
        for (const auto& id : ids) {
            const Card& card = group.emplace_back(newCard(id));
            if (card.id == pickedId)
                _picked = card.key;
        }
    }
    dropEmptyGroups();
}

CardKey HandArrangement::addPicked(const CardId& id) {
    if (_groups.empty())
        _groups.emplace_back();
    _picked = _groups.back().emplace_back(newCard(id)).key;
    return *_picked;
}

void HandArrangement::remove(CardKey key) {
    // An unknown key throws here, before anything has changed.
    takeOut(key);
    dropEmptyGroups();
    unselect(key);
    if (_picked == key)
        _picked.reset();
}

std::optional<CardKey> HandArrangement::findDiscard(const CardId& id,
                                                    std::optional<CardKey> requested) const {
    // Tuples compare from left to right, so a picked card (0,1,0) beats a selected one (0,0,1).
    // The strict comparison below keeps the earlier card on a tie, and a requested key counts only
    // if its card has the right id.
    const auto likelihood = [&](CardKey key) {
        return std::tuple(key == requested, key == _picked, isSelected(key));
    };
    std::optional<CardKey> best;
    for (const auto& card : std::views::join(_groups))
        if (card.id == id && (!best || likelihood(card.key) > likelihood(*best)))
            best = card.key;
    return best;
}

void HandArrangement::moveAfter(CardKey key, CardKey neighbour) {
    Card card = takeOut(key);
    // The neighbour is looked up after the card has left, because its index drops by one if the
    // card stood before it in the same group.
    const auto place = placeOf(neighbour);
    auto& group = _groups[place.groupIndex];
    group.insert(group.begin() + static_cast<std::ptrdiff_t>(place.cardIndex) + 1, std::move(card));
    dropEmptyGroups();
}

void HandArrangement::moveToFront(CardKey key, std::size_t groupIndex) {
    // This reference stays good because takeOut removes no group; dropping empty groups any
    // earlier could shift or destroy it.
    auto& group = _groups.at(groupIndex);
    Card card = takeOut(key);
    group.insert(group.begin(), std::move(card));
    dropEmptyGroups();
}

// The cards leave their old groups one by one, in the order of the keys. An empty list adds an
// empty group, which the last step removes again.
void HandArrangement::regroup(const std::vector<CardKey>& keys, HandEnd end) {
    Group group;
    for (const CardKey key : keys)
        group.push_back(takeOut(key));
    _groups.insert(end == HandEnd::Left ? _groups.begin() : _groups.end(), std::move(group));
    dropEmptyGroups();
}

bool HandArrangement::isSelected(CardKey key) const {
    return std::ranges::find(_selection, key) != _selection.end();
}

void HandArrangement::toggle(CardKey key) {
    if (std::erase(_selection, key) == 0)
        _selection.push_back(key);
}

HandArrangement::Card HandArrangement::newCard(const CardId& id) {
    // The counter is not reset when the hand is replaced, so a key from an earlier hand does not
    // come to name a new card.
    return {CardKey{++_cardsMade}, id.isEmpty() ? CardId::back() : id};
}

HandArrangement::Card HandArrangement::takeOut(CardKey key) {
    const auto place = placeOf(key);
    auto& group = _groups[place.groupIndex];
    Card card = std::move(group[place.cardIndex]);
    group.erase(group.begin() + static_cast<std::ptrdiff_t>(place.cardIndex));
    return card;
}

void HandArrangement::dropEmptyGroups() {
    std::erase_if(_groups, [](const Group& group) { return group.empty(); });
}

} // namespace rummy::table
