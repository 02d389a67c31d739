#pragma once

#include "table/TableComp.h"

namespace rummy::table {

/// One player's row of the game summary: name, points, total, and the cards as they were melded.
class PlayerGameSummary : public TableComp {
public:
    static constexpr platform::Size SIZE{908, 96};

    /// `index` counts the rows from 0.
    PlayerGameSummary(int index, const model::PlayerScoreVO& entry, const model::RummyGameVO& game);

private:
    void addScore(const std::string& title, const std::string& value, double top);
    void addCardStrip(const rules::CardGroups& groups, const rules::CardId& openJoker);
};

} // namespace rummy::table
