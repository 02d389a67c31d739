#pragma once

#include "ui/QVViewComp.h"

namespace rummy::platform {
class ScrollContainer;
}

namespace rummy::lobby {

class CompactItemComp;

/// The quick-join grid: one block for each game type. A block's JOIN bubbles through it.
class CompactViewComp : public ui::QVViewComp {
public:
    /// Orders the blocks for the selected sub-tab, and starts each anew in the selected tab's currency.
    void onTabChange();
    void layOut(platform::Size size);

private:
    void createView() override;
    void onSelectorOpened(const std::string& type);
    void placeBlocks();

    platform::ScrollContainer* _stack = nullptr;
    std::vector<CompactItemComp*> _blocks;
    bool _arePointsFirst = false;
};

} // namespace rummy::lobby
