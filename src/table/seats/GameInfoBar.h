#pragma once

#include "table/TableComp.h"

namespace rummy::table {

class GameInfoItem;

/// The facts of the game: its type, bet and prize, and the ids of table, round and game.
class GameInfoBar : public TableComp {
public:
    /// Builds the items at the first call; until then the bar shows nothing and ignores updates.
    void createGameInfoItems();
    void update();
    void updateNewGameDisplay() { update(); }
    void updateTourneyData();
    void updateGameBetVisibility(bool isShown);
    /// Empties every item.
    void cleanUp();

private:
    GameInfoItem* item(std::string_view varName) const;
    void show(std::string_view varName, const std::string& value);
    std::string tourneyTitle() const;
    std::string idsText() const;

    std::vector<GameInfoItem*> _compList;
};

} // namespace rummy::table
