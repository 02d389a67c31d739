/*
 * Declares the lobby's tab bar, whose state is one selected place and pointers to the parts that
 * show it.
 */
#pragma once

#include "model/lobby/LobbyTab.h"
#include "model/lobby/TabVO.h"
#include "ui/QVViewComp.h"

namespace rummy::platform {
class ScrollContainer;
}

namespace rummy::lobby {

class UnderlinedTab;

/// The main tabs, the selected tab's sub-tabs, and the switch between the grid and the list.
class MainTabComp : public ui::QVViewComp {
public:
    // Where the lower strip ends: 90 + 60.
    static constexpr double HEIGHT = 150;

    explicit MainTabComp(std::vector<model::TabVO> tabData) : _tabData(std::move(tabData)) {}

private:
    void createView() override;
    void createMainTabs();
    void createSubTabs();
    void createToggle();
    void reposition() override;

    void select(model::LobbyTab place);
    void updateView();

    std::vector<model::TabVO> _tabData;
    // Read from the model in `createView`, and from then on changed by `select`.
    model::LobbyTab _selected;
    Sprite* _mainStrip = nullptr;
    Sprite* _subStrip = nullptr;
    platform::ScrollContainer* _subTabRow = nullptr;
    // In tab order; a button is matched by its own number, not by its index here.
    std::vector<UnderlinedTab*> _mainTabs;
    std::vector<UnderlinedTab*> _subTabs;
    ToggleButton* _toggle = nullptr;
};

} // namespace rummy::lobby
