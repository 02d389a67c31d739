#pragma once

#include "rules/CardId.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rummy::model {

/// One discard, and whether it was taken from the open pile.
struct DiscardSummaryCardItemVO {
    rules::CardId card;
    bool isPicked = false;
};

/// What each player has discarded in the current game.
struct DiscardSummaryVO {
    /// A card and the server's flag for it, "p" when it was picked.
    using Entry = std::pair<rules::CardId, std::string>;

    /// By player, oldest first. A player may have no list.
    std::map<std::string, std::vector<DiscardSummaryCardItemVO>> discardsList;

    /// Gives each of these players an empty list.
    void createData(const std::vector<std::string>& playerIds);
    void setDiscardCard(const std::string& playerId, const rules::CardId& card);
    /// Marks the discarder's latest card as taken.
    void setDiscardCardPicked(const std::string& discarder);
    /// Replaces a player's list with the server's account of a game under way.
    void setUnfinishedData(const std::string& playerId, const std::vector<Entry>& entries);
    void destroy() { discardsList.clear(); }
};

} // namespace rummy::model
