/*
 * Finds seats by player id and tells whether a seated player is out of the game.
 */
#include "model/table/SeatRecords.h"

#include "rules/RummyEnums.h"

#include <algorithm>

namespace rummy::model {
namespace {

// Serves both the const and the mutable find. Free seats are skipped, and the result points into
// the list, so resizing that may invalidate it.
auto* findSeat(auto& seats, std::string_view playerId) {
    const auto seat = std::ranges::find_if(
        seats, [&](const auto& candidate) { return candidate && candidate->id == playerId; });
    return seat == seats.end() ? nullptr : &**seat;
}

} // namespace

bool SeatDetailVO::isOutOfGame() const {
    return state == rules::RummyEnums::PLAYERSTATE_DROPPED ||
           state == rules::RummyEnums::PLAYERSTATE_WORNGSHOW;
}

const SeatDetailVO* SeatsVO::find(std::string_view playerId) const {
    return findSeat(seats, playerId);
}

SeatDetailVO* SeatsVO::find(std::string_view playerId) {
    return findSeat(seats, playerId);
}

} // namespace rummy::model
