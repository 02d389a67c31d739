#pragma once

#include "ui/QVViewComp.h"

#include <string_view>

namespace rummy::table {

/// What the card area draws for one seat: the card backs that fly to it at the deal, and its icons.
class UserTableCards : public ui::QVViewComp {
public:
    explicit UserTableCards(int seatNumber) : _seatNumber(seatNumber) {}

    /// Where the cards of a client seat start and end their flights, in the card area.
    static platform::Point cardPoint(int clientSeat);

    /// Deals from a point of the card area, and takes the icons away.
    void showDistribution(platform::Point aniStartPos);
    /// For the player states "dropped" and "wrong_show". The icon stays until the next deal.
    void showDropIcon(std::string_view state);
    void showAutoPlayIcon(bool isShown) { _autoPlayIcon->setVisible(isShown); }
    /// Hides the seat's cards and icons until its next deal or drop.
    void hide();

private:
    void createView() override;
    Image& addIcon(std::string_view name, platform::Point position);
    void hideBacks();

    int _seatNumber;
    std::vector<Image*> _backs;
    Image* _dropIcon = nullptr;
    Image* _wrongshowIcon = nullptr;
    Image* _autoPlayIcon = nullptr;
};

} // namespace rummy::table
