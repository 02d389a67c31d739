/*
 * Reads the cards off the stage and turns them into text or touch points. Hand lookups go through
 * the views sorted by x, so groups and copies are counted as the player sees them, whatever the
 * stage order. Each call reads the stage afresh.
 */
#include "support/CardsOnScreen.h"

#include "table/cards/Piles.h"
#include "table/cards/PlayerCardComp.h"

namespace rummy::test {

using platform::Point;
using rules::CardId;
using table::PlayerCardComp;

namespace {

constexpr Point GRIP{10, 30};

std::vector<PlayerCardComp*> leftToRight(std::vector<PlayerCardComp*> views) {
    std::ranges::stable_sort(views, {}, &PlayerCardComp::x);
    return views;
}

} // namespace

std::string CardsOnScreen::handOnScreen() {
    std::string text;
    // Where the next card lies if it belongs to the same group: after cards at 0 and 45 that is
    // 90, so a card at 120 gets '&'.
    double nextX = 0;
    for (const auto* view : leftToRight(_phone.all<PlayerCardComp>())) {
        if (!text.empty())
            text += std::abs(view->x() - nextX) < 0.01 ? ',' : '&';
        text += view->cardValue().text();
        nextX = view->x() + 45;
    }
    return text;
}

std::string CardsOnScreen::openPile() {
    for (const auto* pile : _phone.all<table::OpenDeck>())
        for (const auto* card : _phone.all<table::CardComp>())
            if (pile->contains(*card))
                return card->cardValue().text();
    return "";
}

const platform::DisplayObject& CardsOnScreen::viewOf(const CardId& card, int copy) {
    // The count goes down on matches alone: with copy 1, the first h7 lowers it to 0 and the
    // second is returned.
    for (const auto* view : leftToRight(_phone.all<PlayerCardComp>()))
        if (view->cardValue() == card && copy-- == 0)
            return *view;
    throw std::out_of_range("the hand shows no " + card.text());
}

Point CardsOnScreen::grip(const CardId& card, int copy) {
    return viewOf(card, copy).localToGlobal(GRIP);
}

Point CardsOnScreen::behind(const CardId& card) {
    // Held at its own grip, the dragged card then has its corner 75 to the right of this card's
    // corner and 30 below it.
    return viewOf(card, 0).localToGlobal(GRIP + Point{75, 30});
}

} // namespace rummy::test
