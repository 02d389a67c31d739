#pragma once

#include "model/events/Requests.h"
#include "table/cards/HandArrangement.h"
#include "table/cards/HandLayout.h"
#include "ui/QVViewComp.h"

#include <map>

namespace rummy::table {

class PlayerCardComp;

/// The player's hand on the screen. It draws a `HandArrangement`, changes it as the finger and the server
/// ask, and sends it whole after every change.
///
/// Cards enter and leave the arrangement the moment the server says so; their flights are only pictures.
class PlayerCardsContainer : public ui::QVViewComp {
public:
    /// A picked card's way into a hand, and a discard's to the pile, at the player's seat or another's.
    static constexpr auto PICK_FLIGHT = 250ms;
    static constexpr auto DISCARD_FLIGHT = 500ms;

    /// The piles are siblings of the hand, which lies at its parent's origin.
    PlayerCardsContainer(const DisplayObject& closedDeck, const DisplayObject& openDeck);

    bool isCardsInGame() const { return !_hand.isEmpty(); }
    rules::CardGroups getMeldCardsData() const { return _hand.cardIds(); }
    /// The id of the card that was selected first; empty without a selection.
    rules::CardId getSelectedCardValue() const;

    /// Whether a "hand" message has come that is not dealt yet. An older one knows nothing of the picks and
    /// discards since, so each is dealt once only.
    bool hasNewHand() const;
    /// Deals the hand record: an ungrouped one flies in, unless it replaces the cards of a game under way.
    void distributePlayerCards(bool isCardInGame);
    /// Lays these cards out at once, and tells the server nothing.
    void replaceCards(const rules::CardGroups& groups);
    void showPickCard();
    void showDiscardCard(const rules::CardId& card);
    /// While a show is placed no discard is offered. The card to show is the one selected at this moment.
    void setShowSelected(bool isShowSelected);
    void discardSelectedCardForShow();
    void sortCards(model::HandSort order);
    void checkForJoker();
    /// Empties the hand, which can then be dealt again.
    void destroy();
    /// Puts every card that is at rest in its place.
    void repositionCards();

private:
    void createView() override;
    void onOrientationChange() override { repositionCards(); }
    Button& addFloatingButton(const std::string& caption, platform::Callback action);

    // The cards and what the server hears of them.
    PlayerCardComp& addCardView(CardKey key);
    void flyInDealtCards();
    /// The view stays on the display, for the caller to see off.
    PlayerCardComp& takeOut(CardKey key);
    void landDiscard();
    void sendDiscardRequest(CardKey key);
    void sendMeldGroups();
    /// Asks the server for the hand, and answers false, when the number of cards is not what the turn
    /// demands.
    bool validateCardCount();

    // The row and the finger.
    void glideHome(CardKey key, platform::Seconds duration, platform::Seconds delay = {});
    void showSelection();
    void validateGroupAndDiscardButton();
    bool mayDiscard() const;
    void listenToCard(CardKey key);
    void dragCard(CardKey key, platform::Point stagePoint);
    void onCardDragComplete(CardKey key);
    void moveCard(CardKey key, const HandLayout::DropTarget& target);
    void returnCard(CardKey key);
    void groupSelectedCards();
    PlayerCardComp& viewOf(CardKey key) const { return *_views.at(key); }

    const DisplayObject& _closedDeck;
    const DisplayObject& _openDeck;
    HandArrangement _hand;
    HandLayout _layout;
    std::map<CardKey, PlayerCardComp*> _views;
    int _dealtSerial = 0;

    /// The card that the last discard request, or the show, meant.
    std::optional<CardKey> _offeredCard;
    bool _isShowSelected = false;
    /// The discarded card on its way to the open pile.
    PlayerCardComp* _leavingCard = nullptr;

    Button* _discardButton = nullptr;
    Button* _groupButton = nullptr;
    platform::Slot _buttonCheck;
};

} // namespace rummy::table
