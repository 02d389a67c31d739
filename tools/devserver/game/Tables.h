#pragma once

#include "devserver/game/Table.h"

#include <deque>

namespace rummy::devserver {

/// Every table, by id. None is ever taken away, so an id that a client holds always leads somewhere.
class Tables {
public:
    /// There is one game server, and this is its id.
    static constexpr int SERVER_ID = 1;

    explicit Tables(House& house) : _house(house) {}

    Table& open(const Stakes& stakes, bool isExhibition = false) {
        return _tables.emplace_back(_house, FIRST_ID + static_cast<int>(_tables.size()), stakes,
                                    isExhibition);
    }

    /// The first table that passes the test; null if none does.
    template <class Test>
    Table* find(Test test) {
        const auto found = std::ranges::find_if(_tables, test);
        return found == _tables.end() ? nullptr : &*found;
    }

    Table* withId(int id) {
        return find([&](const Table& table) { return table.id() == id; });
    }

    const std::deque<Table>& all() const { return _tables; }

private:
    static constexpr int FIRST_ID = 5001;

    House& _house;
    std::deque<Table> _tables;
};

} // namespace rummy::devserver
