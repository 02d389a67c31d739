#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rummy::model {

/// One stake on offer in the quick-join grid.
struct BetEntry {
    /// The key of its table configuration.
    std::string hashmap;
    double amt = 0;
};

/// One game type of the quick-join grid, with its stakes by currency and seat count.
struct CompactViewItemVO {
    std::string itemName;
    /// On two lines.
    std::string itemDisplayName;
    std::vector<BetEntry> rChipTwoBetArray;
    std::vector<BetEntry> rChipSixBetArray;
    std::vector<BetEntry> pChipTwoBetArray;
    std::vector<BetEntry> pChipSixBetArray;

    /// Appends a stake. The grid offers only tables of two and of six seats.
    void updateData(std::string key, std::string_view betIconType, int seats, double bet);
};

} // namespace rummy::model
