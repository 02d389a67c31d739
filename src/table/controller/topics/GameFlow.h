#pragma once

#include "table/controller/TableTopic.h"

#include <bitset>
#include <string>

namespace rummy::table {

/// Brings the table's views up to date after each message that the store has written into the model.
class GameFlow : public TableTopic {
public:
    explicit GameFlow(TableParts& parts) : TableTopic(parts) {}

    void react(const std::string& messageClass);
    /// Takes the cards and the marks of a game off the table.
    void clearGame();
    /// The last hand can be looked up from the second game of a round on, and never at a points table.
    void updateGameSummaryBtnState();

private:
    // The table and its phases.
    void handleTableConfig();
    void handleVersion();
    void handleRoundChange();
    void handleGameId();
    void handleStateInfo();
    void showStateOnFelt();
    void updateNewGameDisplay();
    /// Sets out the seats and the info bar. A state that was held for the configuration does so too, since
    /// the next one may be long in coming.
    void furnishTable();
    void handleSeatInfo();
    void refreshSeats();
    void checkSeatsState();

    // A game.
    void handleDealer();
    void handleHand();
    void handleJoker();
    void handleOpenCard();
    /// Each part of the deal that comes lays out the table again once all have come.
    void addDealPart(std::size_t part);
    /// Whatever order the server has told the deal in, the table then shows what the records hold.
    void dealIfComplete();
    void dealCards();
    /// Seats and the state say who takes a hand and when the deal is under way, and they may come after it.
    void followSeatsAndState();
    bool isDealUnderWay() const;
    /// From the latest turn, state and seats: the countdown of whose turn it is, and the dealer's marker.
    void showTurnAndDealer();
    void handleTurn();
    void handlePick();
    void handleDiscardCard();
    void handleExtendedState();
    void handleAutoPlay();
    void handleDrop();
    void handleShow();
    void handleMeld();
    void offerDeclare();
    void handleWrongShow();

    // Its result.
    void handleScore();
    void handleWinners();
    void handleRejoin();

    bool hasEarlierGame() const;
    int seatOf(const std::string& playerId) const;
    void hideDealerIcon();

    /// A configuration has come, and no state since.
    bool _isNewGame = false;
    bool _isFurnished = false;
    /// Which of the deal's messages ("hand", "joker" and "open_card") have come since the deal began.
    static constexpr std::size_t HAND_PART = 0, JOKER_PART = 1, OPEN_CARD_PART = 2;
    std::bitset<3> _dealParts;
    /// This game's cards are on the table.
    bool _isDealt = false;
    /// The player is out of this game by a drop or a wrong show, or has declared in it.
    bool _isCardDropped = false;
    bool _isCardMelded = false;
};

} // namespace rummy::table
