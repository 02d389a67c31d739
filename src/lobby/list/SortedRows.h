#pragma once

#include "model/lobby/Filters.h"
#include "model/lobby/Row.h"

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rummy::lobby {

/// Where a row stands in a sorted list: ascending by a numeric field, rows without it last by stake, and
/// equals in the order of the list that they came from.
struct RowOrder {
    bool isUnordered = false;
    double order = 0;
    std::size_t place = 0;

    auto operator<=>(const RowOrder&) const = default;
};

RowOrder rowOrderOf(const core::Json& row, std::string_view field, std::size_t place);

/// The rows of one list of the model that pass a set of filters, in the order shown.
///
/// The server tells which rows each delta changed, so only those are filtered and placed again: at 20,000
/// rows reading every row's sort field cost ten times the rest of the packet.
class SortedRows {
public:
    /// Filters and sorts the whole list.
    void rebuild(const model::RowList& all, std::string field, std::vector<model::SortSelectionVO> filters);
    /// Filters and places again the rows at these places of the list last rebuilt, whose rows have changed
    /// since then only in their fields. Each place comes at most once.
    void update(const model::RowList& all, std::span<const std::size_t> changed);

    const model::RowList& rows() const { return _rows; }
    const std::vector<model::SortSelectionVO>& filters() const { return _filters; }

private:
    std::string _field;
    std::vector<model::SortSelectionVO> _filters;
    model::RowList _rows;
    /// Beside each of `_rows`.
    std::vector<RowOrder> _orders;
    /// By place in the list, all false between updates.
    std::vector<bool> _isChanged;
};

} // namespace rummy::lobby
