/*
 * Edits and checks the grouped cards of one player, and turns them to and from the JSON of the
 * messages.
 */
#include "devserver/game/Hand.h"

#include <algorithm>

namespace rummy::devserver {

void Hand::remove(const CardId& card) {
    for (CardGroup& group : _groups) {
        if (const auto found = std::ranges::find(group, card); found != group.end()) {
            group.erase(found);
            std::erase(_groups, CardGroup{});
            return;
        }
    }
    throw Refusal("You do not hold that card", "InvalidCard");
}

bool Hand::rearrange(CardGroups groups) {
    std::erase(groups, CardGroup{});
    // Duplicates count: with two packs a card may be held twice, and then the groups must hold it
    // twice as well.
    if (!std::ranges::is_permutation(rules::flatten(groups), cards()))
        return false;
    _groups = std::move(groups);
    return true;
}

Json Hand::toJson() const {
    Json data{{"hand", cards()}};
    // A single group says nothing about an arrangement, so it is left out.
    if (_groups.size() > 1)
        data["meld_groups"] = _groups;
    return data;
}

CardGroups toCardGroups(const Json& groups) {
    CardGroups result;
    for (const Json& group : core::elements(groups)) {
        const auto texts = core::toTexts(group);
        result.emplace_back(texts.begin(), texts.end());
    }
    return result;
}

} // namespace rummy::devserver
