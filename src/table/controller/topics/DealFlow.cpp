#include "table/controller/topics/DealFlow.h"

#include "core/Formatter.h"
#include "table/TableContext.h"
#include "table/cards/PlayerStanding.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/DealerIcon.h"
#include "table/seats/OnTableDisplayComp.h"
#include "table/seats/TableChrome.h"

namespace rummy::table {

using rules::RummyEnums;

void DealFlow::clearDeal() {
    _isDealt = false;
    _dealParts.reset();
}

void DealFlow::followState() {
    // The deal of the game before is over, and the next one must be told whole.
    if (!isDealUnderWay())
        _dealParts.reset();
}

void DealFlow::handleDealer() {
    // The dealer of a deal to come; after a reconnect the server names the dealer of the deal under way,
    // whose hand stays.
    if (!isDealUnderWay())
        _game.handVO.cards.clear();
    if (isInState(RummyEnums::STATE_DECKCUT) && !_game.dealerVO.cutPlayerId.empty())
        _views.cards.checkToShowDeckCut();
}

void DealFlow::handleHand() {
    addDealPart(HAND_PART);
}

void DealFlow::handleJoker() {
    addDealPart(JOKER_PART);
}

void DealFlow::handleOpenCard() {
    addDealPart(OPEN_CARD_PART);
    _views.cards.showDiscardedCard();
}

void DealFlow::addDealPart(std::size_t part) {
    _dealParts.set(part);
    // Dealt already, the table shows the new record at once: a hand asked for again, or the joker that
    // marks the wild cards of a hand that came before it.
    if (_isDealt)
        dealCards();
    else
        dealIfComplete();
}

void DealFlow::dealIfComplete() {
    // Who only watches gets no hand.
    const bool needsHand = PlayerStanding(_model).isPlaying;
    if (_dealParts[JOKER_PART] && _dealParts[OPEN_CARD_PART] && (_dealParts[HAND_PART] || !needsHand))
        dealCards();
}

void DealFlow::followSeatsAndState() {
    if (isDealUnderWay() && (!_isDealt || _views.cards.isHandDue()))
        dealIfComplete();
    showTurnAndDealer();
}

void DealFlow::dealCards() {
    _isDealt = true;
    _parts.leaving->allowLeaving(true);
    _views.cards.dealAllCards();
    _views.clock.startTime();

    const PlayerStanding player(_model);
    const bool isInPlay = isInState(RummyEnums::STATE_PLAY);
    if (!player.isPlaying)
        _views.watchMode.setVisible(!_game.tableConfigVO.isPointsTable() &&
                                    (!player.isActive || isInPlay || isInState(RummyEnums::STATE_GAME)));
    if (!_game.handVO.cards.empty() && player.isActive && isInPlay)
        _parts.moves->pickApproved();
}

bool DealFlow::isDealUnderWay() const {
    return !_game.stateVO.isBetweenGames() && !isInState(RummyEnums::STATE_TOSS) &&
           !isInState(RummyEnums::STATE_DECKCUT);
}

void DealFlow::showTurnAndDealer() {
    if (isInState(RummyEnums::STATE_PLAY)) {
        _views.seats.showActive();
        _views.cards.followTurn();
    } else if (_game.stateVO.isBetweenGames())
        _views.seats.stopTimer();
    if (_views.dealerIcon && _views.dealerIcon->isVisible())
        _views.dealerIcon->showDealerIcon(_game.dealerVO.seatId);
}

void DealFlow::handleTurn() {
    if (_views.dealerIcon)
        _views.dealerIcon->showDealerIcon(_game.dealerVO.seatId);
    _views.cards.showTurnChange();
    _views.seats.showActive();
    _parts.moves->followTurn();
    _parts.windows->handleOtherWindows();
}

void DealFlow::handlePick() {
    _views.cards.showPickCard();
    _parts.moves->pickApproved();
}

void DealFlow::handleDiscardCard() {
    _views.cards.showDiscardCard();
    _views.cards.updateDiscardSummaryUI();
    _parts.moves->pickApproved();
}

void DealFlow::handleExtendedState() {
    if (isInState(RummyEnums::STATE_MELD))
        return _views.ticker.showInfoText(ui::langText("GAM_PPS"));
    _views.seats.showActive();
    _views.ticker.showInfoText(
        core::Formatter::parseTickerMessage(ui::langText("DisconnectionMessage"), {_game.turnVO.playerId}));
}

void DealFlow::handleAutoPlay() {
    _views.cards.showAutoPlayIcon(seatOf(_game.autoPlayVO.playerId), _game.autoPlayVO.isAutoPlay);
}

} // namespace rummy::table
