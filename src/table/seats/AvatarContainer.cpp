/*
 * Builds the places around the table from the layout and passes changes on to them: seat data, a
 * new table, and whose countdown runs. A place's index in the list is also the seat number its
 * Avatar is given, so a client seat number leads straight to its place. Before a countdown starts,
 * it is switched off at every place, which clears the last player's highlight.
 */
#include "table/seats/AvatarContainer.h"

#include "model/QVAppModel.h"
#include "table/TableContext.h"
#include "ui/Layout.h"

namespace rummy::table {

using model::QVAppModel;
using rules::RummyEnums;

void AvatarContainer::createView() {
    for (const core::Xml& place : ui::layoutAt("UI.GameScreen.Seats.seats6").children("seat")) {
        // The size before the push is the next number, so the layout's first seat becomes 0, the
        // bottom place.
        const int number = static_cast<int>(_avatarList.size());
        Avatar& avatar = addTableComp<Avatar>(number);
        avatar.setPosition(TableCanvas::atSeat(number, {place.number("lx"), place.number("ly")}));
        avatar.setVisible(false);
        _avatarList.push_back(&avatar);
    }
}

void AvatarContainer::updateAvatarsInfo() {
    if (game().stateVO.state == RummyEnums::STATE_TOSS)
        return;
    const model::SeatList& seats = game().seatsVO.seats;
    for (std::size_t index = 0; index < std::min(seats.size(), _avatarList.size()); ++index) {
        // With two seats, index 1 goes to the place opposite instead of place 1; in a longer list
        // each index keeps its own place.
        const bool isSecondOfTwo = seats.size() == 2 && index == 1;
        _avatarList.at(isSecondOfTwo ? model::OPPOSITE_CLIENT_SEAT : index)->setSeatData(seats[index]);
    }
}

void AvatarContainer::updatePlayerData() {
    std::ranges::for_each(_avatarList, &Avatar::updateUserDetails);
}

void AvatarContainer::updateTourneyRanks() {
    std::ranges::for_each(_avatarList, &Avatar::updateTourneyRanks);
}

void AvatarContainer::updateNewGameDisplay() {
    const int places = game().tableConfigVO.maximumNumberOfPlayers;
    for (Avatar* avatar : _avatarList) {
        const bool isOneOfTwo =
            avatar->seatNumber() == 0 || avatar->seatNumber() == model::OPPOSITE_CLIENT_SEAT;
        // A table for two shows the bottom place and the opposite one, a full-sized table shows
        // them all, and for any other size no place is touched here.
        if (places == model::CLIENT_SEAT_COUNT || (places == 2 && isOneOfTwo)) {
            avatar->updateForNewTable();
            avatar->setVisible(true);
        }
    }
}

void AvatarContainer::cleanAvatar() {
    std::ranges::for_each(_avatarList, &Avatar::clearAvatar);
}

void AvatarContainer::showActive() {
    stopTimer();
    // The turn of a player without a seat would light the bottom one, and read as the player's own.
    if (const model::SeatDetailVO* turn = game().seatsVO.find(game().turnVO.playerId))
        for (const auto& seat : game().seatsVO.seats)
            if (seat && seat->clientSeatNumber == turn->clientSeatNumber)
                activate(*seat);
}

void AvatarContainer::showUserTimer() {
    // Ends the turn's countdown as well, so without a seat of the player's own no countdown is
    // left running.
    stopTimer();
    if (const model::SeatDetailVO* own = game().seatsVO.find(QVAppModel::alias()))
        activate(*own);
}

void AvatarContainer::stopTimer() {
    for (Avatar* avatar : _avatarList)
        avatar->showActive(false);
}

void AvatarContainer::activate(const model::SeatDetailVO& seat) {
    // The cast turns a negative number into a huge one, so the single comparison below rejects -1
    // as well as a number past the end.
    const auto view = static_cast<std::size_t>(seat.clientSeatNumber);
    if (view < _avatarList.size() && seat.state != RummyEnums::PLAYERSTATE_WAITING &&
        seat.state != RummyEnums::PLAYERSTATE_DROPPED)
        _avatarList[view]->showActive(true);
}

} // namespace rummy::table
