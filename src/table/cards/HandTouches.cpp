#include "table/cards/PlayerCardsContainer.h"

#include "model/GameMessageModel.h"
#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/cards/ActionButton.h"
#include "table/cards/PlayerCardComp.h"

#include <ranges>

// The row of the hand and what the finger does to it.
namespace rummy::table {
namespace {

using model::GameUIEvent;
using platform::Point;
using platform::Rect;

constexpr double ROW_Y = 320;
constexpr auto RETURN_FLIGHT = 400ms;

constexpr platform::Size BUTTON_SIZE{80, 33};
constexpr double BUTTON_LIFT = 40;
constexpr double BUTTON_TOUCH_MARGIN = 7;
constexpr auto BUTTON_CHECK_DELAY = 200ms;
/// A card above this line lies on the piles, and is offered no Discard button.
constexpr double PILES_BOTTOM = 190;

} // namespace

void PlayerCardsContainer::createView() {
    _discardButton = &addFloatingButton("Discard", [this] { sendDiscardRequest(_hand.selection().at(0)); });
    _groupButton = &addFloatingButton("Group", [this] { groupSelectedCards(); });
}

platform::Button& PlayerCardsContainer::addFloatingButton(const std::string& caption,
                                                          platform::Callback action) {
    auto& button = addChild(makeActionButton(caption, BUTTON_SIZE));
    button.setTouchMargin(BUTTON_TOUCH_MARGIN);
    button.setVisible(false);
    listen(button, platform::TouchEvent::TAP, std::move(action));
    return button;
}

void PlayerCardsContainer::repositionCards() {
    _layout = HandLayout(_hand, TableCanvas::size().width, ROW_Y + TableCanvas::spare().y);
    for (const auto& card : std::views::join(_hand.groups())) {
        auto& view = viewOf(card.key);
        view.bringToFront();
        // A card in flight asks for another layout when it lands; one that was waiting to fly in and no
        // longer will shows at home.
        if (!view.isDragging() && !view.isAnimating()) {
            view.setPosition(_layout.homeOf(card.key));
            view.setVisible(true);
        }
    }
    for (auto* view : std::views::values(_views))
        if (view->isDragging())
            view->bringToFront();
    if (_leavingCard)
        _leavingCard->bringToFront();
    showSelection();
}

void PlayerCardsContainer::glideHome(CardKey key, platform::Seconds duration, platform::Seconds delay) {
    const Point home = _layout.homeOf(key);
    viewOf(key).animate(
        {.x = home.x, .y = home.y, .scale = 1, .duration = duration, .delay = delay, .onComplete = [this] {
             repositionCards();
         }});
}

void PlayerCardsContainer::showSelection() {
    for (const auto& [key, view] : _views)
        view->showFaded(_hand.isSelected(key));
    validateGroupAndDiscardButton();
    // The selected card may still be moving.
    _buttonCheck = after(BUTTON_CHECK_DELAY, [this] { validateGroupAndDiscardButton(); });
}

void PlayerCardsContainer::validateGroupAndDiscardButton() {
    const auto& selection = _hand.selection();
    const Point anchor = selection.empty() ? Point() : viewOf(selection.front()).position();
    _discardButton->setVisible(selection.size() == 1 && mayDiscard() && anchor.y > PILES_BOTTOM);
    _groupButton->setVisible(selection.size() > 1);
    for (Button* button : {_discardButton, _groupButton}) {
        button->setPosition(anchor.x, anchor.y - BUTTON_LIFT);
        button->bringToFront();
    }
}

bool PlayerCardsContainer::mayDiscard() const {
    return msgModel->game().turnVO.isCardPicked && !_isShowSelected;
}

void PlayerCardsContainer::listenToCard(CardKey key) {
    auto& view = viewOf(key);
    listen(view, GameUIEvent::USER_CARD_SELECTED, [this, key] {
        _hand.toggle(key);
        showSelection();
    });
    listen(view, GameUIEvent::CARD_MOVED, [this, key] {
        _hand.unselect(key);
        showSelection();
    });
    listen(view, GameUIEvent::PLAYER_CARD_DRAGGING,
           [this, key](const Point& finger) { dragCard(key, finger); });
    listen(view, GameUIEvent::CARD_DRAG_COMPLETE, [this, key] { onCardDragComplete(key); });
    listen(view, PlayerCardComp::DRAG_CANCELLED, [this, key] { returnCard(key); });
}

void PlayerCardsContainer::dragCard(CardKey key, Point stagePoint) {
    auto& view = viewOf(key);
    view.cancelTweens();
    view.setScale(1);
    view.setPosition(globalToLocal(stagePoint) -
                     Point{HandLayout::CARD_SIZE.width, HandLayout::CARD_SIZE.height} * 0.5);
    view.bringToFront();

    // The cards that would follow it in its new group cover it, so that it shows tucked in.
    if (const auto hit = _layout.previewHit(key, view.position())) {
        const auto place = _hand.placeOf(*hit);
        for (const auto& card : _hand.groups()[place.groupIndex] | std::views::drop(place.cardIndex + 1))
            if (card.key != key)
                viewOf(card.key).bringToFront();
    }
}

void PlayerCardsContainer::onCardDragComplete(CardKey key) {
    // The upper half of the pile counts, and as much above it: a card lifted to sort the hand stays below.
    Rect pile = _openDeck.bounds();
    pile.y -= pile.height / 2;
    const auto target = _layout.dropTarget(key, viewOf(key).position());

    if (mayDiscard() && viewOf(key).bounds().overlaps(pile)) {
        _hand.clearSelection();
        showSelection();
        sendDiscardRequest(key);
        validateCardCount();
    } else if (std::holds_alternative<std::monostate>(target)) {
        returnCard(key);
    } else {
        moveCard(key, target);
        repositionCards();
        sendMeldGroups();
    }
}

void PlayerCardsContainer::moveCard(CardKey key, const HandLayout::DropTarget& target) {
    if (const auto* end = std::get_if<HandEnd>(&target)) {
        _hand.regroup({key}, *end);
        _hand.clearSelection();
        return;
    }
    const auto before = _hand.placeOf(key);
    if (const auto* front = std::get_if<HandLayout::FrontOfGroup>(&target))
        _hand.moveToFront(key, front->groupIndex);
    else
        _hand.moveAfter(key, std::get<HandLayout::AfterCard>(target).neighbour);

    // A card that comes back to its own place was only tapped, by an unsteady finger.
    if (_hand.placeOf(key) == before)
        _hand.toggle(key);
    else
        _hand.clearSelection();
}

void PlayerCardsContainer::returnCard(CardKey key) {
    glideHome(key, RETURN_FLIGHT);
    after(RETURN_FLIGHT, [this] {
        if (isCardsInGame())
            validateCardCount();
    });
}

void PlayerCardsContainer::groupSelectedCards() {
    _hand.regroup(_hand.selection(), HandEnd::Left);
    _hand.clearSelection();
    repositionCards();
    sendMeldGroups();
}

} // namespace rummy::table
