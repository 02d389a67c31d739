#pragma once

#include "table/windows/TableWindow.h"

namespace rummy::platform {
class List;
}

namespace rummy::table {

/// The points of each game of a pool or deals round, with every player's total.
class Scoreboard : public TableWindow {
public:
    void update();
    /// Empties the board.
    void cleanUp() { display({}); }

private:
    void createView() override;
    void display(model::ScoreboardVO board);

    /// A copy, since rows are drawn as they scroll into view.
    model::ScoreboardVO _board;
    platform::List* _list = nullptr;
    std::vector<Label*> _titles;
    std::vector<Label*> _totals;
};

} // namespace rummy::table
