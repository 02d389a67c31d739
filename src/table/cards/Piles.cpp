/*
 * Draws the piles in the middle of the table and turns taps on the closed and open ones into pick
 * events. The buttons and the bubble are made in createView, which has to run before the methods
 * that switch them. Both decks start disabled and hidden, and the owner turns them on. The open
 * card and the cut joker are made anew for each id, and take their joker marks from the current
 * game's record.
 */
#include "table/cards/Piles.h"

#include "model/GameMessageModel.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/Backdrop.h"
#include "platform/display/DropShadow.h"
#include "platform/display/Touch.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {
namespace {

using model::GameUIEvent;
using platform::TouchEvent;

constexpr int STACK_HEIGHT = 8;
constexpr platform::Point PICK_AREA_POSITION{-15, -15};
constexpr platform::Point BUBBLE_POSITION{-15, 40};
constexpr auto BUBBLE_TIME = 2s;

} // namespace

void ClosedDeck::createView() {
    // The stack shows beneath the cards of every deal.
    auto& stack = _container->add<platform::Backdrop>();
    const platform::Texture back = getNewAppUITexture("back");
    // Each layer lies one unit further up and left than the one before, from 0 down to -7.
    for (int layer = 0; layer < STACK_HEIGHT; ++layer) {
        const auto offset = static_cast<double>(-layer);
        stack.add(back, {offset, offset, back.size().width, back.size().height});
    }
    showClosedDeck(false);

    // The button is a child of the deck itself and not of the container, so hiding the stack and
    // disabling the pick are independent. Zero alpha keeps the button unseen while it still takes
    // taps; enable switches its visibility instead.
    _cardBtn = &addChild(getNewUICardButton("backdummy"));
    _cardBtn->setPosition(PICK_AREA_POSITION);
    _cardBtn->setAlpha(0);
    listen(*_cardBtn, TouchEvent::TAP,
           [this] { dispatch(GameUIEvent::USER_PICKED_CLOSE_DECK, model::Pile::Closed); });
    enable(false);
}

void JokerPickErrorComp::createView() {
    const auto style = ui::textStyle("JokerPickError.MessageText");
    add<platform::DropShadow>(platform::Rect{0, 0, style.width, style.height});
    addChild(getRoundedRect(style.width, style.height, ui::ThemeProps::WHITE_COLOR));
    addChild(getLabel(style));
    // The bubble lies above the pile's button, and must not take the taps meant for it.
    setTouchable(false);
}

void OpenDeck::createView() {
    // The cards of every deal fly over it: its few pixels stretched would be filtered anew in each frame.
    const platform::Texture shadow = getNewAppUITexture("openCardShadow");
    add<platform::Backdrop>().add(shadow, {0, 0, shadow.size().width, shadow.size().height});
    _cardBtn = &add<Button>();
    listen(*_cardBtn, TouchEvent::TAP,
           [this] { dispatch(GameUIEvent::USER_PICKED_OPEN_DECK, model::Pile::Open); });
    _messageComp = &add<JokerPickErrorComp>();
    _messageComp->setPosition(BUBBLE_POSITION);
    _messageComp->setVisible(false);
    enable(false);
    showOpenDeck(false);
}

void OpenDeck::showOpenCard(const rules::CardId& card) {
    // The old card goes in any case, so an empty id leaves no card, which checkForJoker allows
    // for.
    destroyCard();
    if (!card.isEmpty()) {
        _card = &_cardBtn->add<CardComp>(card);
        _card->standStill();
    }
    checkForJoker();
}

void OpenDeck::destroyCard() {
    // The pointer is cleared as the card is removed, so a second call does nothing.
    if (_card)
        std::exchange(_card, nullptr)->removeFromParent();
}

void OpenDeck::checkForJoker() {
    if (_card)
        _card->checkForJoker(msgModel->game().jokerVO.jokerCard);
}

void OpenDeck::showJokerPickError() {
    _messageComp->setVisible(true);
    after(BUBBLE_TIME, [this] { _messageComp->setVisible(false); });
}

void JokerCard::showJokerCard(const rules::CardId& card) {
    // Clearing first keeps a repeated call from piling up cards, and lets the empty id wipe the
    // place.
    destroy();
    if (card.isEmpty())
        return;
    _container->setRotation(deg2rad(-90));
    auto& joker = _container->add<CardComp>(card);
    joker.showJokerBadge(card.isValid() && card == msgModel->game().jokerVO.jokerCard);
    joker.standStill();
}

void ShowCardDeck::createView() {
    addChild(getNewAppUIImage("back"));
    hide();
}

} // namespace rummy::table
