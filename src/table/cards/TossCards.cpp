/*
 * Flies each drawn toss card from one common point to the seat that drew it, and later sweeps them
 * all off to one side. `show` notes a view and a seat for each card, and `leave` and `placeCards`
 * work from that list. The container holds the views, so `clear` empties the list and the
 * container together, and no pointer outlives its card.
 */
#include "table/cards/TossCards.h"

#include "model/GameMessageModel.h"
#include "model/QVAppModel.h"
#include "table/TableContext.h"
#include "table/cards/CardComp.h"

namespace rummy::table {
namespace {

using platform::Point;

constexpr std::array<Point, model::CLIENT_SEAT_COUNT> TARGETS{
    {{433, 350}, {825, 92}, {630, 92}, {433, 92}, {238, 92}, {42, 92}}};

constexpr Point START{210, 280};
constexpr auto FLIGHT = 400ms;
constexpr auto STAGGER = 50ms;

constexpr Point EXIT{-100, 100};
constexpr double EXIT_SCALE = 0.2;
constexpr auto EXIT_FLIGHT = 250ms;

Point targetOf(int clientSeat) {
    return TableCanvas::atSeat(clientSeat, TARGETS.at(static_cast<std::size_t>(clientSeat)));
}

} // namespace

void TossCards::show() {
    clear();
    setTouchable(false);
    const auto& game = msgModel->game();
    int index = 0;
    for (const auto& [alias, card] : game.tossCardsVO.tossCards) {
        // The count runs on past empty cards, so the card at index 3 starts after 150 ms even when
        // the one before it is skipped.
        const auto delay = index++ * STAGGER;
        if (card.isEmpty())
            continue;
        const int seat = model::QVAppModel::getSeatNo(alias, game.seatsVO);
        const Point target = targetOf(seat);
        auto& view = _container->add<CardComp>(card);
        view.setPosition(START);
        view.setAlpha(0);
        view.animate({.x = target.x, .y = target.y, .alpha = 1, .duration = FLIGHT, .delay = delay});
        _cards.push_back({&view, seat});
    }
}

void TossCards::leave(platform::Callback onGone) {
    if (isEmpty())
        return;
    for (const auto& card : _cards) {
        card.view->cancelTweens();
        card.view->animate({.x = EXIT.x, .y = EXIT.y, .scale = EXIT_SCALE, .duration = EXIT_FLIGHT});
    }
    // The list is already empty when `onGone` runs, so it may start a new toss.
    _exit = after(EXIT_FLIGHT, [this, onGone] {
        clear();
        onGone();
    });
}

void TossCards::clear() {
    _exit.cancel();
    _cards.clear();
    _container->removeChildren();
}

void TossCards::placeCards() {
    for (const auto& card : _cards) {
        // A flight left running would still head for its old target, and a card waiting for its
        // delay would still be invisible.
        card.view->cancelTweens();
        card.view->setAlpha(1);
        card.view->setPosition(targetOf(card.clientSeat));
    }
}

} // namespace rummy::table
