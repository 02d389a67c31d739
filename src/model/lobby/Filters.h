#pragma once

#include "core/JsonFwd.h"
#include "model/lobby/LobbyTab.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace rummy::model {

/// The kinds of lobby filter. The tournament panel's registration buttons are of the kind `Running`.
enum class SortType { GameType, Bet, Seats, Running };

/// One configured filter button.
struct SortGroupVO {
    std::string title;
    std::string value;
    /// The upper bound of a bet range.
    std::string maxValue;
};

/// The buttons of one configured filter panel.
struct SortPanelVO {
    std::vector<SortGroupVO> gameTypes;
    std::vector<SortGroupVO> betTypes;
    std::vector<SortGroupVO> seatTypes;
    std::vector<SortGroupVO> runningTypes;
    std::vector<SortGroupVO> registerType;
};

/// What one filter button stands for.
struct SortSelectionVO {
    SortType sortType = SortType::GameType;
    /// The button's position in its group, from 0.
    int btnIndex = 0;
    /// A game type, the lowest bet or a seat count.
    std::string value;
    /// The highest bet.
    std::string maxValue;

    bool accepts(const core::Json& row) const;
    bool operator==(const SortSelectionVO&) const = default;
};

/// Which filter buttons the player left pressed on each sub-tab of the cash and the play-chip tab.
class FilterMemory {
public:
    bool isPressed(LobbyTab place, const SortSelectionVO& button) const;
    void setPressed(LobbyTab place, const SortSelectionVO& button, bool pressed);

private:
    std::set<std::tuple<int, int, SortType, int>> _pressed;
};

} // namespace rummy::model
