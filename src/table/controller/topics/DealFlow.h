#pragma once

#include "table/controller/TableTopic.h"

#include <bitset>

namespace rummy::table {

/// The cards of a game on the table: its deal, told in whatever order the server likes, and each turn's pick
/// and discard.
class DealFlow : public TableTopic {
public:
    explicit DealFlow(TableParts& parts) : TableTopic(parts) {}

    void handleDealer();
    void handleHand();
    void handleJoker();
    void handleOpenCard();
    void handleTurn();
    void handlePick();
    void handleDiscardCard();
    void handleExtendedState();
    void handleAutoPlay();

    /// A state has come: the deal of the game before is over unless this one continues it.
    void followState();
    /// Seats and the state say who takes a hand and when the deal is under way, and they may come after it.
    void followSeatsAndState();
    /// Takes the deal off the table.
    void clearDeal();
    bool isDealt() const { return _isDealt; }

private:
    /// Each part of the deal that comes lays out the table again once all have come.
    void addDealPart(std::size_t part);
    /// Whatever order the server has told the deal in, the table then shows what the records hold.
    void dealIfComplete();
    void dealCards();
    bool isDealUnderWay() const;
    /// From the latest turn, state and seats: the countdown of whose turn it is, and the dealer's marker.
    void showTurnAndDealer();

    /// Which of the deal's messages ("hand", "joker" and "open_card") have come since the deal began.
    static constexpr std::size_t HAND_PART = 0, JOKER_PART = 1, OPEN_CARD_PART = 2;
    std::bitset<3> _dealParts;
    /// This game's cards are on the table.
    bool _isDealt = false;
};

} // namespace rummy::table
