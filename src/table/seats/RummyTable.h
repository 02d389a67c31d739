#pragma once

#include "table/TableComp.h"

namespace rummy::table {

/// The felt, with the captions of the piles.
class RummyTable : public TableComp {
public:
    /// Shows or hides the captions; a table without jokers never has theirs.
    void updateTextElements(bool isShown);

private:
    void createView() override;
    Label& addCaption(const std::string& text, platform::Point position);

    std::vector<Label*> _pileCaptions;
    Label* _jokerCaption = nullptr;
};

/// The bar beneath the felt, on which the player's seat and buttons lie.
class RummyTableBottom : public TableComp {
    void createView() override;
};

} // namespace rummy::table
