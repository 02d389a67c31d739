#pragma once

#include "model/lobby/Row.h"
#include "platform/controls/List.h"
#include "ui/QVSprite.h"

namespace rummy::lobby {

/// A striped list row that shows its own copy of a record.
///
/// An update can put another record under the player's finger, so a tap acts on the one that was shown when
/// the touch began.
class RecordRow : public ui::QVSprite {
public:
    /// Has a list show these records, which must outlive it, in rows of one class.
    template <class RowView>
    static void use(platform::List& list, const model::RowList& records) {
        list.setRowViews<RowView>(
            RowView::HEIGHT, [] { return platform::makeOwned<RowView>(); },
            [&list, &records](RecordRow& view, std::size_t index) {
                view.show(*records.at(index), index, list.localBounds().width);
            });
    }

protected:
    explicit RecordRow(double height);

    virtual void commitData(const core::Json& record) = 0;
    void onTap(DisplayObject& button, std::function<void(const model::Row&)> action);

    Sprite& _background;
    /// For what keeps its distance from the row's right end, which is this one's origin.
    Sprite& _rightEnd;

private:
    void show(const core::Json& record, std::size_t index, double width);

    DisplayObject& _stripe;
    model::Row _shown;
    model::Row _pressed;
};

/// Ascending by a numeric field, keeping the order of equals. Rows without the field come last, by stake.
void sortRows(model::RowList& rows, std::string_view field);

} // namespace rummy::lobby
