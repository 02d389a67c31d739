/*
 * Creates the parts of the card area, connects the hand with the button bar, and places and clears
 * everything. Events from those two either act on another part here or are dispatched onward as
 * requests, so neither has to know the other. createView() must make the parts before it wires and
 * places them, because both steps use the stored pointers. cleanUp() resets the whole area, while
 * cleanUpPlayerCards() clears the hand and its buttons after saving the hand in `_lastHand`.
 */
#include "table/cards/TableCardsView.h"

#include "model/events/GameUIEvent.h"
#include "platform/display/Touch.h"
#include "table/TableContext.h"
#include "table/cards/CardsLayout.h"
#include "table/cards/DeckCutComp.h"
#include "table/cards/Piles.h"
#include "table/cards/PlayerCardsContainer.h"
#include "table/cards/PlayerStanding.h"
#include "table/cards/TossCards.h"
#include "table/cards/UserButtonsComp.h"
#include "table/cards/UserDiscardSummaryComp.h"
#include "table/cards/UserTableCards.h"

// The card area's parts, and their clean-up. TableCardsDeal.cpp and TableCardsPlay.cpp have the game's flow.
namespace rummy::table {

using model::GameUIEvent;
using platform::TouchEvent;

void TableCardsView::createView() {
    _jokerCard = &addTableComp<JokerCard>();
    _closedDeck = &add<ClosedDeck>();
    _openDeck = &addTableComp<OpenDeck>();
    int seatNumber = 0;
    // Rows are numbered from 0 in list order, which is what lets rowOf() use a client seat as an
    // index.
    for (auto& row : _userTableCardsList)
        row = &add<UserTableCards>(seatNumber++);
    _userDropIcon = &addOwnIcon("dropcards");
    _userWrongShowIcon = &addOwnIcon("wrongshow");
    _showCardDeck = &add<ShowCardDeck>();
    // The hand keeps references to both piles, so they have to exist before it and stay as long as
    // it does.
    _playerCardsComp = &addTableComp<PlayerCardsContainer>(*_closedDeck, *_openDeck);
    _userButtonsComp = &addTableComp<UserButtonsComp>();
    _deckCutComp = &addTableComp<DeckCutComp>();
    _droppedCardsContainer = &add<Sprite>();
    listen(*_droppedCardsContainer, TouchEvent::TAP, [this] { toggleFadedHand(); });
    _discardContainer = &addTableComp<UserDiscardSummaryComp>();
    _tossCards = &addTableComp<TossCards>();

    listenToHandAndBar();
    onOrientationChange();
}

platform::Button& TableCardsView::addOwnIcon(std::string_view name) {
    auto& icon = addChild(getNewAppUISingleStateButton(name));
    icon.setVisible(false);
    // The icons and the faded cards share one toggle: a tap on an icon opens the cards, and a tap
    // on either closes them.
    listen(icon, TouchEvent::TAP, [this] { toggleFadedHand(); });
    return icon;
}

void TableCardsView::listenToHandAndBar() {
    auto& hand = *_playerCardsComp;
    auto& bar = *_userButtonsComp;
    listen(hand, GameUIEvent::ENABLE_SHOW_BUTTON,
           [&bar](const bool& isEnabled) { bar.showBtnEnable(isEnabled); });
    listen(hand, GameUIEvent::DISPLAY_SHOW_BUTTON, [&bar] {
        // The show button stays hidden while declare is visible, so the two are not offered
        // together.
        bar.showBtnVisible(!bar.declareBtnVisible());
        bar.showBtnEnable(true);
    });
    listen(hand, GameUIEvent::DISABLE_SORT_BUTTONS, [this] { disableSortButton(); });
    listen(hand, GameUIEvent::ENABLE_SORT_BUTTONS, [this] { enableSortButton(); });
    listen(hand, GameUIEvent::UPDATE_OPEN_DECK_CARD, [this] {
        // Taking the card out makes a repeated event harmless, and an event that comes after
        // showOpenCard() has cleared the field does nothing.
        if (const auto card = std::exchange(_landingCard, {}))
            _openDeck->showOpenCard(*card);
    });
    listen(hand, GameUIEvent::DO_MELD_GROUPS_CARDS, [this](const rules::CardGroups& groups) {
        dispatch(GameUIEvent::REQUEST_MELD_GROUPS_CARDS, groups);
    });

    listen(bar, GameUIEvent::SORT_BUTTON_CLICKED, [this](const model::HandSort& order) {
        // Once the player has chosen an order, an offer still on its timer must not appear over
        // the sorted hand.
        _sortOffer.cancel();
        _userButtonsComp->hideSortButonsOnCards();
        _playerCardsComp->sortCards(order);
    });
    listen(bar, GameUIEvent::DECLARE_CARD_CLICKED,
           [this] { dispatch(GameUIEvent::DISPLAY_MELD_COMPONENT, _playerCardsComp->getMeldCardsData()); });
    listen(bar, GameUIEvent::DROP_AND_GO_BUTTON_CLICKED,
           [this] { dispatch(GameUIEvent::REQUEST_DROP_AND_GO); });
}

void TableCardsView::onOrientationChange() {
    const std::pair<DisplayObject*, std::string_view> centredParts[] = {
        {_jokerCard, "JokerCards"},
        {_closedDeck, "ClosedDeck"},
        {_openDeck, "OpenDeck"},
        {_showCardDeck, "ShowCardDeck"},
        {_deckCutComp, "DeckCut"},
        {_userDropIcon, "UserDropIcon"},
        {_userWrongShowIcon, "UserWrongShowIcon"},
        {_droppedCardsContainer, "DropCardContainer"},
    };
    for (const auto& [part, element] : centredParts)
        part->setPosition(TableCanvas::centred(cardsLayoutPoint(element)));
    _userButtonsComp->setPosition(cardsLayoutPoint("UserButtonsComp"));
    // The row list must hold at least CLIENT_SEAT_COUNT rows, since rowOf() gives null past its
    // end.
    for (int seat = 0; seat < model::CLIENT_SEAT_COUNT; ++seat)
        rowOf(seat)->setPosition(UserTableCards::cardPoint(seat));
    _tossCards->placeCards();
    // The panel's place was worked out from a seat's position before the change, so it is closed
    // and finds its place anew when next opened.
    _discardContainer->hide();
}

void TableCardsView::updateOrientation() {
    _userButtonsComp->updateOrientation();
}

void TableCardsView::cleanUp() {
    cleanUpPlayerCards();
    for (auto* row : _userTableCardsList)
        row->hide();
    _tossCards->clear();
    _jokerCard->destroy();
    _closedDeck->showClosedDeck(false);
    _openDeck->showOpenDeck(false);
    // The empty id clears the open pile's card and, through showOpenCard(), any flying card and
    // awaited landing as well.
    showOpenCard({});
    _showCardDeck->hide();
    game().discardSummaryVO.destroy();
    _userDropIcon->setVisible(false);
    _userWrongShowIcon->setVisible(false);
    _droppedCardsContainer->removeChildren();
    // Must come after cleanUpPlayerCards(), which may just have saved the hand here; otherwise the
    // finished game's cards could show up as the next game's faded hand.
    _lastHand.clear();
    _isDealDue = _isDealt = false;
}

void TableCardsView::cleanUpPlayerCards() {
    // An empty hand does not overwrite the saved one, so a second clean-up after a declare still
    // leaves the declared cards for returnDeclaredHand().
    if (_playerCardsComp->isCardsInGame())
        _lastHand = _playerCardsComp->getMeldCardsData();
    _sortOffer.cancel();
    _isDeclareDue = false;
    _userButtonsComp->hideAllButtons();
    _playerCardsComp->destroy();
    enablePiles(false);
}

void TableCardsView::enablePiles(bool isEnabled) {
    _closedDeck->enable(isEnabled);
    _openDeck->enable(isEnabled);
}

model::RummyGameVO& TableCardsView::game() const {
    return msgModel->game();
}

// Gives null for a seat without a row. A seat of -1 becomes the largest std::size_t and fails the
// same comparison, so no separate test for negatives is needed.
UserTableCards* TableCardsView::rowOf(int clientSeat) const {
    const auto index = static_cast<std::size_t>(clientSeat);
    return index < _userTableCardsList.size() ? _userTableCardsList[index] : nullptr;
}

int TableCardsView::clientSeatOf(const std::string& playerId) const {
    return model::QVAppModel::getSeatNo(playerId, game().seatsVO);
}

} // namespace rummy::table
