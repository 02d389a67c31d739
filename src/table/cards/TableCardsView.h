#pragma once

#include "model/table/SeatRecords.h"
#include "rules/CardId.h"
#include "rules/RummyEnums.h"
#include "ui/QVViewComp.h"

#include <array>

namespace rummy::model {
struct RummyGameVO;
}

namespace rummy::table {

class ClosedDeck;
class DeckCutComp;
class JokerCard;
class OpenDeck;
class PlayerCardsContainer;
class ShowCardDeck;
class TossCards;
class UserButtonsComp;
class UserDiscardSummaryComp;
class UserTableCards;

/// The card layer of a table: toss, cut, piles, hand and action bar. The table screen calls it after each
/// message is stored, and hears what the player asks for as bubbling `GameUIEvent`s.
class TableCardsView : public ui::QVViewComp {
public:
    void updateOrientation();
    /// Takes every card off the table, at the end of a game.
    void cleanUp();

    // From the toss to the deal.
    void showToss();
    void checkToShowDeckCut();
    void showDeckCutAnimation();
    void cleanDeckCutComp();
    /// Called again during a game, it replaces the player's cards only if a new "hand" message has come.
    void dealAllCards();
    /// The record holds a hand that the player's seat takes and that is not on the table yet.
    bool isHandDue() const;

    // Turns.
    void handleState();
    void showCloseDeck();
    void hideCloseDeck();
    /// Raises `DROP_CARDS`, in place of offering the piles, when an advance drop is armed.
    void showTurnChange();
    bool getIsMyTurn() const { return _myTurn; }
    /// The piles answer the player on their turn while the game is in play, as the latest turn and state say.
    void followTurn();
    /// While a pick is on its way to the server; `enableSortButton` is for when it is refused.
    void disableSortButton();
    void enableSortButton();
    void showPickCard();
    void showJokerPickErrorMessage();
    void showDiscardCard();
    /// A card that was dragged onto the open pile comes back, when the server refuses the discard.
    void returnOfferedCard();
    /// Puts the open card record on the open pile.
    void showDiscardedCard();
    void showAutoPlayIcon(int clientSeat, bool isAutoPlay);

    // The discard history.
    /// Closes the panel when it is open, and otherwise opens it beside the player's seat view.
    void showDiscardPanel(const std::string& playerId, int seatNumber, const DisplayObject& seatView);
    void updateDiscardSummaryUI();

    // Showing and declaring.
    /// Empty without a selection.
    rules::CardId getSelectedCardValue() const;
    /// True just before the show request; false when the server refuses it, so that the turn can go on.
    void setShowSelected(bool isShowSelected);
    void onShowCard();
    void showDeclareButton();
    /// Raises `REQUEST_MELD_CARDS` with the hand, and empties it.
    void onMeldPreviewResponse();
    /// The cards and DECLARE come back, when the server refuses the declare.
    void returnDeclaredHand();
    void showWrongCardToOpenDeck();

    // Dropping.
    void showDropButton(bool isShown);
    /// Whether an advance drop is armed.
    bool getDropButtonState() const;
    void showDropSelected(bool isArmed);
    void resetDropButtonState();
    void discardDropAndGo();
    void onDropCards();
    void cleanUpOwnCardsForDrop() { cleanUpPlayerCards(); }
    void showDropIcon(int clientSeat);
    void showMyDropIcon(std::string_view state = rules::RummyEnums::PLAYERSTATE_DROPPED);

private:
    void createView() override;
    void listenToHandAndBar();
    Button& addOwnIcon(std::string_view name);
    void onOrientationChange() override;

    model::RummyGameVO& game() const;
    /// Null for a number that is no client seat.
    UserTableCards* rowOf(int clientSeat) const;
    int clientSeatOf(const std::string& playerId) const;

    void dealCardsAfterTossClear();
    void resetDiscardHistory();
    void distributePlayerCards(bool isCardInGame);
    /// Answers whether the player has got new cards.
    bool dealHand(bool isCardInGame);
    bool takesHand() const;
    void dealSeat(const model::SeatDetailVO& seat);
    void showActionButtons();
    void offerSort();

    void enablePiles(bool isEnabled);
    /// Puts a card on the open pile, which no flight that began earlier may then replace.
    void showOpenCard(const rules::CardId& card);
    DisplayObject& launchCard(const rules::CardId& card, platform::Point start);
    void removeFlyingCard();
    void toggleFadedHand();
    void cleanUpPlayerCards();

    JokerCard* _jokerCard = nullptr;
    ClosedDeck* _closedDeck = nullptr;
    OpenDeck* _openDeck = nullptr;
    ShowCardDeck* _showCardDeck = nullptr;
    std::array<UserTableCards*, model::CLIENT_SEAT_COUNT> _userTableCardsList{};
    PlayerCardsContainer* _playerCardsComp = nullptr;
    UserButtonsComp* _userButtonsComp = nullptr;
    DeckCutComp* _deckCutComp = nullptr;
    TossCards* _tossCards = nullptr;
    UserDiscardSummaryComp* _discardContainer = nullptr;
    Button* _userDropIcon = nullptr;
    Button* _userWrongShowIcon = nullptr;
    Sprite* _droppedCardsContainer = nullptr;
    /// The one card in flight for another player's pick or discard.
    DisplayObject* _userPickCard = nullptr;

    /// The server has dealt, and the cards wait for the toss to leave.
    bool _isDealDue = false;
    /// This game's cards are on the table.
    bool _isDealt = false;
    /// DECLARE waits for the hand to be on the table.
    bool _isDeclareDue = false;
    platform::Slot _sortOffer;

    bool _myTurn = false;
    /// Whose turn it was at the last pick, which makes the top of the open pile their discard.
    std::string _lastTurnPlayer;
    /// The player's own discard, while it flies to the open pile and nobody has taken it yet.
    std::optional<rules::CardId> _landingCard;
    /// The cards that the player held when they dropped or declared.
    rules::CardGroups _lastHand;
};

} // namespace rummy::table
