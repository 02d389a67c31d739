#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>

namespace rummy::platform {

void List::useViews(double rowHeight, Make make, Fill fill) {
    content().removeChildren();
    _views.clear();
    _rowHeight = std::max(rowHeight, 1.0);
    _make = std::move(make);
    _fill = std::move(fill);
    // The rows so far were not meant for these views, so the list is empty until it is given a count.
    _rowCount = 0;
}

void List::setRowCount(std::size_t count) {
    _rowCount = count;
    for (View& view : _views)
        view.row.reset();
    setContentLength(static_cast<double>(count) * _rowHeight + 2 * margin());
}

void List::onScrolled() {
    if (!_make)
        return;
    const auto rowAt = [this](double y) {
        return std::clamp((y - margin()) / _rowHeight, 0.0, static_cast<double>(_rowCount));
    };
    const auto first = static_cast<std::size_t>(rowAt(scrollPosition()));
    const auto end = static_cast<std::size_t>(std::ceil(rowAt(scrollPosition() + viewLength())));

    // The views form a ring, so a row keeps its view for as long as it is in sight.
    _views.resize(
        std::max(_views.size(), static_cast<std::size_t>(std::max(viewLength(), 0.0) / _rowHeight) + 2));
    for (std::size_t row = first; row < first + _views.size(); ++row) {
        View& view = _views[row % _views.size()];
        if (row < end && !view.object)
            view.object = &content().addChild(_make());
        if (view.object)
            view.object->setVisible(row < end);
        if (row < end && std::exchange(view.row, row) != row) {
            view.object->setY(margin() + static_cast<double>(row) * _rowHeight);
            _fill(*view.object, row);
        }
    }
}

void Spinner::setSelectedIndex(std::size_t index) {
    scrollTo(static_cast<double>(index) * rowHeight());
    _selected = middleRow();
}

void Spinner::onRest() {
    if (std::exchange(_selected, middleRow()) != middleRow())
        dispatch(CHANGE);
}

std::size_t Spinner::middleRow() const {
    return static_cast<std::size_t>(std::lround(scrollPosition() / rowHeight()));
}

double Spinner::restingPlace(double position) const {
    return std::round(position / rowHeight()) * rowHeight();
}

} // namespace rummy::platform
