/*
 * Puts the marker at a fixed point for each client seat and hides it for any number outside their
 * range.
 */
#include "table/seats/DealerIcon.h"

#include "table/TableContext.h"

namespace rummy::table {
namespace {

// Indexed by client seat: the bottom place first, then the top row from right to left.
constexpr std::array<platform::Point, model::CLIENT_SEAT_COUNT> POSITIONS{
    {{515, 530}, {900, 45}, {704, 45}, {515, 45}, {325, 45}, {135, 45}}};

} // namespace

void DealerIcon::createView() {
    addImage("dealericon");
    setTouchable(false);
    // Called with the default of -1, so the marker starts hidden.
    showDealerIcon();
}

void DealerIcon::showDealerIcon(int seatNo) {
    const bool isSeat = seatNo >= 0 && seatNo < model::CLIENT_SEAT_COUNT;
    setVisible(isSeat);
    if (isSeat)
        setPosition(TableCanvas::atSeat(seatNo, POSITIONS[static_cast<std::size_t>(seatNo)]));
}

} // namespace rummy::table
