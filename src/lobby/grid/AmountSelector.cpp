/*
 * Shows amounts on a spinner and reports the one chosen. A choice comes in two ways, as the
 * spinner's CHANGE or as a tap on a row, which sends its index; both end in choose(), which raises
 * the matching entry of _amounts. Row indices and _amounts have to stay in the same order for
 * that.
 */
#include "lobby/grid/AmountSelector.h"

#include "lobby/grid/CompactSelectButton.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/controls/List.h"
#include "platform/display/DropShadow.h"

namespace rummy::lobby {

using model::AppUIEvent;
using platform::Spinner;
using ui::ThemeProps;

namespace {

// The wheel is 168 high, so three rows of 56 fit, and the middle one lies on the grey band that
// starts at y 56.
constexpr double ROW_HEIGHT = IconFigure::HEIGHT;

/// One amount on the wheel.
class AmountSelectItemRenderer : public ui::QVSprite {
public:
    AmountSelectItemRenderer(double width, std::string_view betIconType) : _face(add<IconFigure>(width)) {
        _face.setIconName(betIconType);
        // The index is read at the tap and not when the row is made, so a row that show() has
        // filled again reports its present amount.
        listen(addChild(getTransparentButton(width, ROW_HEIGHT)), platform::TouchEvent::TAP,
               [this] { dispatch(AppUIEvent::AMT_SEL_CLICKED, _index); });
    }

    void show(std::size_t index, const std::string& amount) {
        _index = static_cast<int>(index);
        _face.setLabel(amount);
    }

private:
    IconFigure& _face;
    int _index = 0;
};

} // namespace

AmountSelector::AmountSelector(double width, std::string betIconType,
                               std::vector<model::AmountChoice> amounts, std::size_t selectedIndex)
    : _amounts(std::move(amounts)) {
    add<platform::DropShadow>(platform::Rect{0, 0, width, HEIGHT});
    addChild(getRoundedRect(width, HEIGHT, ThemeProps::WHITE_COLOR));
    addChild(getFLRectSprite(width, ROW_HEIGHT, ThemeProps::LIGHT_GRAY_COLOR))
        .setY((HEIGHT - ROW_HEIGHT) / 2);
    addChild(getRoundedRect(width, HEIGHT, ThemeProps::BORDER_COLOR, "roundedOutline"));

    auto& wheel = add<Spinner>(platform::Size{width, HEIGHT});
    // The factory holds copies of the width and the icon type, because the spinner keeps it beyond
    // this constructor.
    wheel.setRowViews<AmountSelectItemRenderer>(
        ROW_HEIGHT, [=] { return platform::makeOwned<AmountSelectItemRenderer>(width, betIconType); },
        [this](AmountSelectItemRenderer& row, std::size_t index) {
            row.show(index, _amounts[index].amtStr);
        });
    wheel.setRowCount(_amounts.size());
    // Selected before the listeners are attached, so that the starting row is not reported as a
    // choice.
    wheel.setSelectedIndex(selectedIndex);

    listen(wheel, Spinner::CHANGE, [this, &wheel] { choose(wheel.selectedIndex()); });
    listen(wheel, AppUIEvent::AMT_SEL_CLICKED,
           [this](int index) { choose(static_cast<std::size_t>(index)); });
}

void AmountSelector::choose(std::size_t index) {
    // at() throws on an index outside the list instead of sending a wrong amount.
    dispatch(model::GameUIEvent::AMOUNT_SELECTOR, _amounts.at(index));
}

} // namespace rummy::lobby
