#pragma once

#include "lobby/list/SortedRows.h"
#include "model/lobby/LobbyTab.h"
#include "model/lobby/TabVO.h"
#include "ui/QVViewComp.h"

#include <cstdint>
#include <optional>

namespace rummy::platform {
class List;
}

namespace rummy::lobby {

class CompactViewComp;
class ListHeaderBar;
class LobbyGameListHeader;
class SortPanelComp;

/// The body of the lobby: the top bar, the tabs, and under them the quick-join grid or the filtered list.
class LobbyGameListComp : public ui::QVViewComp {
public:
    explicit LobbyGameListComp(std::vector<model::TabVO> tabData) : _tabData(std::move(tabData)) {}

    /// Shows the model's rows for the selected tab anew. The list stays scrolled as it is.
    void updateList();
    void updatePlayersCount();
    void updateUserData();
    /// For the next player.
    void clearFilters();

private:
    void createView() override;
    void createList();
    void listenToParts();
    void reposition() override;

    void onSelectionChange();
    void clearSortSelection();
    void updateColumnTitles();
    void sortListData();
    /// The places in `all` of the rows of the shown list that the last delta changed.
    std::vector<std::size_t> changedPlaces(const model::RowList& all) const;

    std::vector<model::TabVO> _tabData;
    /// The model's rows that pass the filters, in the order shown.
    SortedRows _rows;
    /// The table list that `_rows` holds, and the state of its rows that they show; none for tournaments,
    /// whose rows change without a delta.
    struct Shown {
        model::LobbyTab place;
        std::uint64_t version = 0;
    };
    std::optional<Shown> _shown;
    bool _hasTourneyRows = false;

    Sprite* _background = nullptr;
    LobbyGameListHeader* _header = nullptr;
    Sprite* _listArea = nullptr;
    Sprite* _listBackground = nullptr;
    Sprite* _columnBand = nullptr;
    ListHeaderBar* _columnTitles = nullptr;
    platform::List* _list = nullptr;
    Label* _message = nullptr;
    CompactViewComp* _grid = nullptr;
    SortPanelComp* _sortPanel = nullptr;
};

} // namespace rummy::lobby
