/*
 * Keeps the discards by player: a discard is appended, a pick marks the newest one, and the
 * server's account replaces the whole list.
 */
#include "model/table/DiscardSummaryVO.h"

namespace rummy::model {

void DiscardSummaryVO::createData(const std::vector<std::string>& playerIds) {
    for (const auto& playerId : playerIds)
        discardsList[playerId].clear();
}

void DiscardSummaryVO::setDiscardCard(const std::string& playerId, const rules::CardId& card) {
    discardsList[playerId].push_back({.card = card});
}

void DiscardSummaryVO::setDiscardCardPicked(const std::string& discarder) {
    auto& discards = discardsList[discarder];
    // The lookup creates an empty list for an unknown player, and back() on an empty list is
    // undefined.
    if (!discards.empty())
        discards.back().isPicked = true;
}

void DiscardSummaryVO::setUnfinishedData(const std::string& playerId, const std::vector<Entry>& entries) {
    auto& discards = discardsList[playerId];
    discards.clear();
    for (const auto& [card, flag] : entries)
        discards.push_back({.card = card, .isPicked = flag == "p"});
}

} // namespace rummy::model
