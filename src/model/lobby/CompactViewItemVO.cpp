/*
 * Files each stake under its currency and seat count, in call order and without looking for
 * duplicates.
 */
#include "model/lobby/CompactViewItemVO.h"

namespace rummy::model {

void CompactViewItemVO::updateData(std::string key, std::string_view betIconType, int seats, double bet) {
    // Every type other than "chip" goes to the rChip lists.
    const bool isPlayChips = betIconType == "chip";
    if (seats == 2)
        (isPlayChips ? pChipTwoBetArray : rChipTwoBetArray).push_back({std::move(key), bet});
    else if (seats == 6)
        (isPlayChips ? pChipSixBetArray : rChipSixBetArray).push_back({std::move(key), bet});
}

} // namespace rummy::model
