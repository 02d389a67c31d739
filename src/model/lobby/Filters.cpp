/*
 * Tests a lobby row against one filter button, and remembers pressed buttons by tab and sub-tab.
 */
#include "model/lobby/Filters.h"

#include "core/Json.h"
#include "core/Numbers.h"

namespace rummy::model {

bool SortSelectionVO::accepts(const core::Json& row) const {
    switch (sortType) {
    case SortType::GameType:
        return core::textAt(row, "type") == value;
    case SortType::Bet: {
        const double bet = core::numberAt(row, "initial_wager_amount");
        // Both bounds are inclusive: a range of 10 to 50 accepts 10 and 50 but not 51.
        return core::parseNumber(value) <= bet && bet <= core::parseNumber(maxValue);
    }
    case SortType::Seats:
        return core::numberAt(row, "maximum_number_of_players") == core::parseNumber(value);
    case SortType::Running:
        return core::flagAt(row, "running_table");
    }
    return false;
}

bool FilterMemory::isPressed(LobbyTab place, const SortSelectionVO& button) const {
    // The key leaves out the button's value, so reordering a group's buttons shifts the remembered
    // presses.
    return _pressed.contains({place.tab, place.subTab, button.sortType, button.btnIndex});
}

void FilterMemory::setPressed(LobbyTab place, const SortSelectionVO& button, bool pressed) {
    const std::tuple key{place.tab, place.subTab, button.sortType, button.btnIndex};
    // A tournament press takes the erase branch, so that tab is never remembered.
    if (pressed && place.tab != TOURNAMENTS_TAB)
        _pressed.insert(key);
    else
        _pressed.erase(key);
}

} // namespace rummy::model
