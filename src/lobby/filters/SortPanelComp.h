#pragma once

#include "model/lobby/LobbyTab.h"
#include "ui/QVViewComp.h"

namespace rummy::lobby {

class SortButtonsGroup;

/// The filter icon and the sheet that it opens. Every change of the selection is stored in the model at once,
/// and announced with `AppUIEvent::SORT_PANEL_SELECTION_APPLY`.
class SortPanelComp : public ui::QVViewComp {
public:
    /// Switches to the filters of that sub-tab, unless it is the one shown.
    void updateHeaderForTabChange(model::LobbyTab place);
    /// Forgets every filter of every tab, and closes the sheet.
    void clearFilters();
    /// Fits the panel to the canvas, from where it stands.
    void layOut();

private:
    void createView() override;
    void setOpen(bool isOpen);
    void drawSheet();
    void publishSelection();

    std::optional<model::LobbyTab> _place;
    /// Everything but the icon; visible while the sheet is open.
    Sprite* _overlay = nullptr;
    Sprite* _shade = nullptr;
    Sprite* _sheet = nullptr;
    SortButtonsGroup* _group = nullptr;
    Button* _icon = nullptr;
};

} // namespace rummy::lobby
