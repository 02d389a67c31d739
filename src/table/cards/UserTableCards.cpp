#include "table/cards/UserTableCards.h"

#include "core/GameProps.h"
#include "model/table/SeatRecords.h"
#include "platform/display/Flock.h"
#include "rules/RummyEnums.h"
#include "table/TableContext.h"

#include <array>

namespace rummy::table {
namespace {

using core::GameProps;
using platform::Point;

constexpr std::array<Point, model::CLIENT_SEAT_COUNT> CARD_POINTS{
    {{447, 405}, {827, 90}, {637, 90}, {447, 90}, {257, 90}, {68, 90}}};

constexpr Point TOP_SEAT_ICON{-60, -83};
constexpr Point BOTTOM_SEAT_ICON{-60, 83};
constexpr Point AUTO_PLAY_ICON{4 * GameProps::HAND_CARDS_GAP, -22};

constexpr double LANDING_Y = -25;
constexpr double LANDING_SCALE = 0.2;
constexpr auto FLIGHT = 300ms;
constexpr auto STAGGER = 10ms;

} // namespace

Point UserTableCards::cardPoint(int clientSeat) {
    return TableCanvas::atSeat(clientSeat, CARD_POINTS.at(static_cast<std::size_t>(clientSeat)));
}

void UserTableCards::createView() {
    // They are seen only while they fly, and shrink; all in one flock, since they are many.
    auto& flock = _container->add<platform::Flock>();
    for (int index = 0; index < GameProps::HAND_CARDS_NUMBER; ++index) {
        _backs.push_back(&flock.addChild(getNewAppUIImage("backdisable")));
        _backs.back()->setPrescaled(true);
    }
    const Point overPicture = _seatNumber == 0 ? BOTTOM_SEAT_ICON : TOP_SEAT_ICON;
    _dropIcon = &addIcon("dropcards", overPicture);
    _wrongshowIcon = &addIcon("wrongshow", overPicture);
    _autoPlayIcon = &addIcon("AUTOPLAY", AUTO_PLAY_ICON);
    setTouchable(false);
    hide();
}

platform::Image& UserTableCards::addIcon(std::string_view name, Point position) {
    auto& icon = addChild(getNewAppUIImage(name));
    icon.setPosition(position);
    return icon;
}

void UserTableCards::showDistribution(Point aniStartPos) {
    hide();
    setVisible(true);
    // The backs are kept for the next deal, and fly from the size at which they landed: the first deal's are
    // full size, and every later one's small. Those that wait to set off lie exactly under the last, which
    // leaves last, so each is drawn only from its start: the stack looks the same, and the renderer does not
    // paint a dozen full-size backs under it in every frame.
    const Image* top = _backs.back();
    for (int index = 0; index < GameProps::HAND_CARDS_NUMBER; ++index) {
        Image& back = *_backs[static_cast<std::size_t>(index)];
        back.setVisible(&back == top);
        back.setPosition(aniStartPos - position());
        back.animate({.x = index * GameProps::HAND_CARDS_GAP,
                      .y = LANDING_Y,
                      .scale = LANDING_SCALE,
                      .duration = FLIGHT,
                      .delay = index * STAGGER,
                      .onStart = [&back] { back.setVisible(true); },
                      .onComplete = [&back] { back.setVisible(false); }});
    }
}

void UserTableCards::showDropIcon(std::string_view state) {
    setVisible(true);
    hideBacks();
    for (std::size_t index = 0; index < _backs.size(); ++index) {
        _backs[index]->setScale(LANDING_SCALE);
        _backs[index]->setPosition(static_cast<double>(index) * GameProps::HAND_CARDS_GAP, 0);
    }
    if (state == rules::RummyEnums::PLAYERSTATE_DROPPED)
        _dropIcon->setVisible(true);
    else if (state == rules::RummyEnums::PLAYERSTATE_WORNGSHOW)
        _wrongshowIcon->setVisible(true);
}

void UserTableCards::hide() {
    setVisible(false);
    hideBacks();
    for (Image* icon : {_dropIcon, _wrongshowIcon, _autoPlayIcon})
        icon->setVisible(false);
}

void UserTableCards::hideBacks() {
    for (Image* back : _backs) {
        back->cancelTweens();
        back->setVisible(false);
    }
}

} // namespace rummy::table
