/*
 * Turns a panel's configuration into a flat list of options and draws them as rows of toggle
 * buttons. The constructor restores what was pressed from the app model's memory, which is shared
 * and keyed by tab, so the selection can be read before `layOut` has drawn anything. A tap updates
 * the option and the memory before it raises the change event. Drawing again loses no selection,
 * as the buttons are made anew from the options.
 */
#include "lobby/filters/SortButtonsGroup.h"

#include "lobby/Widgets.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "ui/SortButton.h"

namespace rummy::lobby {

using model::AppUIEvent;
using model::SortType;

namespace {

constexpr double ROW_HEIGHT = 72;
constexpr double BUTTON_SIZE = 32;
constexpr double FIRST_BUTTON_X = 90;
constexpr double BUTTON_STEP = 132;

// The order of the rows on screen, which need not be the order in which the options were added.
// The last kind has no label.
constexpr std::pair<SortType, const char*> ROWS[] = {{SortType::GameType, "Type"},
                                                     {SortType::Seats, "Players"},
                                                     {SortType::Bet, "Bet"},
                                                     {SortType::Running, ""}};

model::FilterMemory& memory() {
    return model::QVAppModel::getInstance().clientSortSelection;
}

} // namespace

SortButtonsGroup::SortButtonsGroup(const model::SortPanelVO& data, model::LobbyTab place)
    : _place(place), _hasLines(data.registerType.empty()) {
    addOptions(data.gameTypes, SortType::GameType);
    addOptions(data.betTypes, SortType::Bet);
    addOptions(data.seatTypes, SortType::Seats);
    addOptions(data.runningTypes, SortType::Running);
    // The register button is filed under `Running` and so appears in that row; a panel that has
    // one is drawn without lines and indents.
    addOptions(data.registerType, SortType::Running);
}

void SortButtonsGroup::addOptions(const std::vector<model::SortGroupVO>& buttons, SortType kind) {
    // The index counts from 0 for each call and becomes part of the filter by which the memory is
    // asked.
    for (int index = 0; const model::SortGroupVO& button : buttons) {
        const model::SortSelectionVO filter{kind, index++, button.value, button.maxValue};
        _options.push_back({button.title, filter, memory().isPressed(_place, filter)});
    }
}

std::vector<model::SortSelectionVO> SortButtonsGroup::getSelectedOptions() const {
    std::vector<model::SortSelectionVO> selected;
    for (const Option& option : _options)
        if (option.isSelected)
            selected.push_back(option.filter);
    return selected;
}

double SortButtonsGroup::layOut(double width) {
    // Clears the last drawing, so this can be called again whenever the width changes.
    removeChildren();
    double y = 0;
    for (const auto& [kind, label] : ROWS) {
        if (!addRow(kind, label, y))
            continue;
        // A line goes above each row but the first. Kinds without buttons take no height: with
        // types and bets alone, the bets start at 72, below their line, and the answer is 144.
        if (_hasLines && y > 0) {
            Image& line = addChild(getNewAppUIImage("line"));
            setTint(line, ui::ThemeProps::LIGHT_GRAY_COLOR);
            line.setSize(width, 1);
            line.setY(y);
        }
        y += ROW_HEIGHT;
    }
    return y;
}

bool SortButtonsGroup::addRow(SortType kind, const std::string& label, double y) {
    // The register button stands alone, with no labels to line up with.
    const double firstX = _hasLines ? FIRST_BUTTON_X : 0;
    int count = 0;
    // With lines, the buttons of a row start at 90, 222 and 354, and each lies 20 below the row's
    // top, which centres its 32 points in 72.
    for (Option& option : _options)
        if (option.filter.sortType == kind)
            addButton(option, {firstX + BUTTON_STEP * count++, y + (ROW_HEIGHT - BUTTON_SIZE) / 2});
    if (count > 0 && !label.empty()) {
        TextPropVO style = ui::textStyle("SortPanel.LabelTxt", label);
        style.bold = true;
        style.fontColor = accentColor();
        addText(*this, style, {0, y, FIRST_BUTTON_X - 10, ROW_HEIGHT});
    }
    return count > 0;
}

// Expects an element of `_options`, not a copy, because the handler keeps a reference to it. That
// holds since the list grows in the constructor alone; adding options after a `layOut` could move
// them and leave the handlers pointing nowhere.
void SortButtonsGroup::addButton(Option& option, platform::Point position) {
    auto made = platform::makeOwned<ui::SortButton>();
    made->textVO = ui::textStyle("SortPanel.LabelTxt", option.title);
    made->btnVO = option.filter;
    ui::SortButton& button = addChild(std::move(made));
    button.setPosition(position);
    button.setSelected(option.isSelected);
    button.setToggled(option.isSelected);
    listen(button, AppUIEvent::SORT_BUTTON_CLICKED, [this, &option, &button] {
        // The option and the memory are brought up to date first, because a listener may call
        // `getSelectedOptions` during the event.
        option.isSelected = button.isSelected();
        memory().setPressed(_place, button.btnVO, option.isSelected);
        dispatch(AppUIEvent::SORT_SELECTION_CHANGE);
    });
}

} // namespace rummy::lobby
