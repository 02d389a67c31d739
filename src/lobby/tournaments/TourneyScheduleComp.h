#pragma once

#include "lobby/tournaments/TourneyLists.h"
#include "ui/QVViewComp.h"

namespace rummy::lobby {

class TourneyGrid;

/// The first three levels of a tournament round, with their times and stakes.
class TourneyScheduleComp : public ui::QVViewComp {
public:
    const std::vector<LevelItem>& levelsList() const { return _levelsList; }
    /// An empty list leaves the rows as they are.
    void setLevelsList(std::vector<LevelItem> levels);
    void clearData();

    /// Builds it anew for the canvas as it is now.
    void layOut();

private:
    void createView() override { layOut(); }

    std::vector<LevelItem> _levelsList;
    TourneyGrid* _grid = nullptr;
};

} // namespace rummy::lobby
