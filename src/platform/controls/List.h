#pragma once

#include "platform/controls/ScrollContainer.h"

namespace rummy::platform {

/// Rows of one height, of which only those in view have a view. A view is reused for other rows as they
/// scroll.
class List : public ScrollContainer {
public:
    explicit List(Size size) : ScrollContainer(size) {}

    /// Says how to make a row view and how to make one show a row, and drops the views made so far.
    /// A view is in the list before it is first filled.
    template <class Row>
    void setRowViews(double rowHeight, std::function<Owned<Row>()> make,
                     std::function<void(Row&, std::size_t)> fill) {
        useViews(rowHeight, std::move(make),
                 [fill = std::move(fill)](DisplayObject& view, std::size_t index) {
                     fill(static_cast<Row&>(view), index);
                 });
    }

    /// Fills every view anew. The scroll position stays, and so does the view of each row.
    void setRowCount(std::size_t count);
    std::size_t rowCount() const { return _rowCount; }
    double rowHeight() const { return _rowHeight; }

protected:
    void onScrolled() override;
    /// Empty space before the first row and after the last.
    virtual double margin() const { return 0; }

private:
    using Make = std::function<Owned<DisplayObject>()>;
    using Fill = std::function<void(DisplayObject&, std::size_t)>;
    struct View {
        DisplayObject* object = nullptr;
        std::optional<std::size_t> row;
    };

    void useViews(double rowHeight, Make make, Fill fill);

    double _rowHeight = 1;
    std::size_t _rowCount = 0;
    Make _make;
    Fill _fill;
    std::vector<View> _views;
};

/// A list that comes to rest with one row in its middle, which is then the selected one.
class Spinner : public List {
public:
    /// The player has let it come to rest on another row.
    static constexpr Event<> CHANGE{"change"};

    using List::List;

    std::size_t selectedIndex() const { return _selected; }
    void setSelectedIndex(std::size_t index);

private:
    void onRest() override;
    std::size_t middleRow() const;
    double margin() const override { return (viewLength() - rowHeight()) / 2; }
    double restingPlace(double position) const override;

    std::size_t _selected = 0;
};

} // namespace rummy::platform
