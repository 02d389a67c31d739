#pragma once

#include "platform/controls/List.h"
#include "ui/QVSprite.h"

namespace rummy::lobby {

/// Column titles over rows that do not scroll by themselves. Only a window's worth of rows has views, and the
/// owner moves that window to where the player looks, so a list may be of any length.
class TourneyGrid : public ui::QVSprite {
public:
    /// `headerNode` is the path, below `Game.RummyConfig`, of the configuration's column titles.
    TourneyGrid(std::string_view headerNode, double headerHeight, platform::Size window);

    /// `items` needs `size` and `at`.
    template <class Renderer, class Items>
    void show(Items items) {
        const std::size_t count = items.size();
        _rows->setRowViews<Renderer>(
            Renderer::HEIGHT, [width = _rows->width()] { return ui::makeOwned<Renderer>(width); },
            [items = std::move(items)](Renderer& row, std::size_t index) {
                row.setIndex(index);
                row.show(items.at(index));
            });
        _rows->setRowCount(count);
    }

    /// From the top of the titles to the end of the last row.
    double length() const;
    /// Has the window begin at this height of the grid.
    void moveWindowTo(double top);

private:
    double _headerHeight;
    platform::List* _rows;
};

} // namespace rummy::lobby
