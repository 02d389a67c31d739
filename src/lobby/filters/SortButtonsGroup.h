#pragma once

#include "model/lobby/Filters.h"
#include "ui/QVSprite.h"

namespace rummy::lobby {

/// The filter buttons of one sub-tab, pressed as the player last left them. Raises
/// `AppUIEvent::SORT_SELECTION_CHANGE` after each tap.
class SortButtonsGroup : public ui::QVSprite {
public:
    SortButtonsGroup(const model::SortPanelVO& data, model::LobbyTab place);

    /// Known before any button is drawn.
    std::vector<model::SortSelectionVO> getSelectedOptions() const;

    /// Draws the rows across this width, and answers their height.
    double layOut(double width);

private:
    struct Option {
        std::string title;
        model::SortSelectionVO filter;
        bool isSelected = false;
    };

    void addOptions(const std::vector<model::SortGroupVO>& buttons, model::SortType kind);
    /// False when the panel has no button of that kind.
    bool addRow(model::SortType kind, const std::string& label, double y);
    void addButton(Option& option, platform::Point position);

    model::LobbyTab _place;
    bool _hasLines;
    std::vector<Option> _options;
};

} // namespace rummy::lobby
