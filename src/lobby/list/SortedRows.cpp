#include "lobby/list/SortedRows.h"

#include "core/Json.h"
#include "model/QVAppModel.h"

#include <algorithm>
#include <cmath>

namespace rummy::lobby {

using model::Row;

RowOrder rowOrderOf(const core::Json& row, std::string_view field, std::size_t place) {
    const double order = core::numberAt(row, field);
    if (std::isnan(order))
        return {true, core::numberAt(row, "initial_wager_amount", 0), place};
    return {false, order, place};
}

void SortedRows::rebuild(const model::RowList& all, std::string field,
                         std::vector<model::SortSelectionVO> filters) {
    _field = std::move(field);
    _filters = std::move(filters);
    // Each key is read once: finding a member is dearer than a comparison.
    std::vector<std::pair<RowOrder, Row>> kept;
    for (std::size_t place = 0; place < all.size(); ++place)
        if (model::QVAppModel::checkGameType(*all[place], _filters))
            kept.emplace_back(rowOrderOf(*all[place], _field, place), all[place]);
    std::ranges::sort(kept, {}, &std::pair<RowOrder, Row>::first);

    _rows.clear();
    _orders.clear();
    _isChanged.assign(all.size(), false);
    _rows.reserve(kept.size());
    _orders.reserve(kept.size());
    for (auto& [order, row] : kept) {
        _orders.push_back(order);
        _rows.push_back(std::move(row));
    }
}

void SortedRows::update(const model::RowList& all, std::span<const std::size_t> changed) {
    // Kept from delta to delta: a large block freshly taken from the heap costs more than the pass below.
    _isChanged.resize(all.size());
    std::vector<std::pair<RowOrder, Row>> placed;
    for (const std::size_t place : changed) {
        _isChanged.at(place) = true;
        if (model::QVAppModel::checkGameType(*all[place], _filters))
            placed.emplace_back(rowOrderOf(*all[place], _field, place), all[place]);
    }
    std::ranges::sort(placed, {}, &std::pair<RowOrder, Row>::first);

    // The rest keep their order, so the changed rows are taken out and merged back in from the end.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (_isChanged[_orders[i].place])
            continue;
        _orders[kept] = _orders[i];
        _rows[kept] = std::move(_rows[i]);
        ++kept;
    }
    for (const std::size_t place : changed)
        _isChanged[place] = false;

    std::size_t end = kept + placed.size();
    _orders.resize(end);
    _rows.resize(end);
    for (std::size_t next = placed.size(); next > 0;) {
        --end;
        if (kept > 0 && placed[next - 1].first < _orders[kept - 1]) {
            --kept;
            _orders[end] = _orders[kept];
            _rows[end] = std::move(_rows[kept]);
        } else {
            --next;
            _orders[end] = placed[next].first;
            _rows[end] = std::move(placed[next].second);
        }
    }
}

} // namespace rummy::lobby
