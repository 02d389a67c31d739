/*
 * Keeps for each list row a copy of the record it shows, and pairs every tap with the copy that
 * was shown when the touch began. show() stretches the row and passes the copy to commitData() of
 * the subclass. sortRows() orders whole row lists by precomputed keys.
 */
#include "lobby/list/RecordRow.h"

#include "core/Json.h"
#include "lobby/list/SortedRows.h"

namespace rummy::lobby {

using platform::TouchEvent;
using ui::ThemeProps;

// Both rectangles are 1 wide, so show() can use the row's width as the scale. The stripe is a
// child of the background and stretches with it.
RecordRow::RecordRow(double height)
    : _background(addChild(getFLRectSprite(1, height, ThemeProps::WHITE_COLOR))), _rightEnd(add<Sprite>()),
      _stripe(_background.addChild(getFLRectSprite(1, height, ThemeProps::LIGHT_GRAY_COLOR))) {
    listen(*this, TouchEvent::TOUCH, [this](const platform::Touch& touch) {
        if (touch.phase == platform::TouchPhase::Began)
            _pressed = _shown;
    });
}

void RecordRow::onTap(DisplayObject& button, std::function<void(const model::Row&)> action) {
    listen(button, TouchEvent::TAP, [this, action = std::move(action)] {
        // Taking the record out lets one touch act at most once; a tap with no recorded touch does
        // nothing.
        if (const model::Row record = std::exchange(_pressed, nullptr))
            action(record);
    });
}

void RecordRow::show(const core::Json& record, std::size_t index, double width) {
    // A new copy each time, never a change to the old one, which `_pressed` may still hold.
    _shown = std::make_shared<core::Json>(record);
    _background.setScaleX(width);
    _rightEnd.setX(width);
    _stripe.setVisible(index % 2 == 1);
    commitData(*_shown);
}

void sortRows(model::RowList& rows, std::string_view field) {
    // Each key is read once: finding a member is dearer than a comparison.
    std::vector<std::pair<RowOrder, model::Row>> keyed;
    keyed.reserve(rows.size());
    // std::move is only a cast here, so the key is read before the pair takes the row, whichever
    // argument is evaluated first.
    for (std::size_t place = 0; place < rows.size(); ++place)
        keyed.emplace_back(rowOrderOf(*rows[place], field, place), std::move(rows[place]));
    std::ranges::sort(keyed, {}, &std::pair<RowOrder, model::Row>::first);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::move(keyed[i].second);
}

} // namespace rummy::lobby
