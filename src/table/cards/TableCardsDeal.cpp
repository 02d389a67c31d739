/*
 * Takes the table from the toss, through the deck cut, to a dealt hand, and refreshes the cards
 * when they are sent again during a game. dealAllCards() marks a deal as due and then waits for
 * the toss cards to leave or goes on at once. dealCardsAfterTossClear() takes that mark, turns up
 * the piles and has distributePlayerCards() fill the joker, the hand, the seats and the buttons.
 * `_isDealDue` lets a due deal run once however many callbacks arrive, and `_isDealt` keeps a
 * repeated deal from resetting the discard history.
 */
#include "table/cards/TableCardsView.h"

#include "core/GameProps.h"
#include "table/TableContext.h"
#include "table/cards/DeckCutComp.h"
#include "table/cards/Piles.h"
#include "table/cards/PlayerCardsContainer.h"
#include "table/cards/PlayerStanding.h"
#include "table/cards/TossCards.h"
#include "table/cards/UserButtonsComp.h"
#include "table/cards/UserTableCards.h"

// The card area from the toss to the deal.
namespace rummy::table {
namespace {

using rules::RummyEnums;

/// Where the other seats' cards are dealt from; the card area begins below the title bar.
constexpr platform::Point SEAT_DEAL_START{280, 294 - core::GameProps::TOPBAR_HEIGHT};
constexpr auto SORT_OFFER_DELAY = 600ms;

} // namespace

// Clearing `_isDealt` makes the next deal count as the first of its game, so that it starts a new
// discard history and lays out the open card.
void TableCardsView::showToss() {
    _isDealt = false;
    _tossCards->show();
}

void TableCardsView::checkToShowDeckCut() {
    // Unless dealAllCards() has marked a deal by the time the toss is gone, this callback only
    // renews the history and the points options.
    _tossCards->leave([this] { dealCardsAfterTossClear(); });
    const bool isCutter = isOwn(game().dealerVO.cutPlayerId);
    _deckCutComp->showDeckCut(isCutter);
    if (isCutter)
        _jokerCard->setVisible(false);
}

void TableCardsView::showDeckCutAnimation() {
    _deckCutComp->showCutAnimation();
}

void TableCardsView::cleanDeckCutComp() {
    _deckCutComp->hideComp();
}

void TableCardsView::dealAllCards() {
    _deckCutComp->hideComp();
    // Cards in the hand mean a game under way: they are refreshed in place, without the wait for
    // the toss or the reset of buttons and piles.
    if (_playerCardsComp->isCardsInGame()) {
        distributePlayerCards(true);
        return;
    }
    _userButtonsComp->hideAllButtons();
    // After a reconnect the turn may be announced before the cards, and is not announced again.
    if (game().stateVO.state != RummyEnums::STATE_PLAY)
        enablePiles(false);

    _isDealDue = true;
    _tossCards->leave([this] { dealCardsAfterTossClear(); });
    const bool waitsForToss = !_tossCards->isEmpty() && game().gameInfoVO.isPlayerActive &&
                              !model::QVAppModel::getInstance().isUnfinishedRequest;
    // If the deal runs here, a toss callback that comes later finds `_isDealDue` already false and
    // deals nothing.
    if (!waitsForToss)
        dealCardsAfterTossClear();
}

void TableCardsView::dealCardsAfterTossClear() {
    if (!_isDealt)
        resetDiscardHistory();
    _userButtonsComp->offerPointsOptions(!msgModel->isMultiWinnerTourney &&
                                         game().tableConfigVO.isPointsTable() &&
                                         game().gameInfoVO.isPlayerActive);

    // When the toss leaves for the cut, the records still hold the joker and open card of the game before.
    if (!std::exchange(_isDealDue, false) || !game().openCard.card)
        return;
    _closedDeck->showClosedDeck(true);
    _openDeck->showOpenDeck(true);
    // std::exchange gives the old value, so the open card is laid out by the first deal only; a
    // repeated one leaves the pile's card alone.
    if (!std::exchange(_isDealt, true))
        showDiscardedCard();
    distributePlayerCards(false);
}

void TableCardsView::resetDiscardHistory() {
    std::vector<std::string> players;
    for (const auto& seat : game().seatsVO.seats)
        if (seat)
            players.push_back(seat->id);
    game().discardSummaryVO.destroy();
    game().discardSummaryVO.createData(players);
}

void TableCardsView::distributePlayerCards(bool isCardInGame) {
    _tossCards->clear();
    _jokerCard->showJokerCard(game().jokerVO.openJoker);
    _jokerCard->setVisible(true);
    _openDeck->checkForJoker();
    _playerCardsComp->checkForJoker();

    const bool isNewHand = dealHand(isCardInGame);
    for (const auto& seat : game().seatsVO.seats)
        if (seat)
            dealSeat(*seat);
    if (!game().handVO.cards.empty())
        playSound("deal");
    // Must follow dealHand(), because showDeclareButton() asks whether the hand has cards, and
    // precede showActionButtons(), which leaves the show and drop buttons alone once declare is
    // visible.
    if (isNewHand && _isDeclareDue)
        showDeclareButton();
    if (isNewHand) {
        showActionButtons();
        offerSort();
    }
}

bool TableCardsView::isHandDue() const {
    return _playerCardsComp->hasNewHand() && !game().handVO.cards.empty() && takesHand();
}

// True only if a new record has put cards on the table. The old hand goes even when the player
// takes no new one, so a player who is out keeps no stale cards.
bool TableCardsView::dealHand(bool isCardInGame) {
    if (!_playerCardsComp->hasNewHand())
        return false;
    _playerCardsComp->destroy();
    if (takesHand())
        _playerCardsComp->distributePlayerCards(isCardInGame);
    return _playerCardsComp->isCardsInGame();
}

bool TableCardsView::takesHand() const {
    const auto* seat = game().seatsVO.find(model::QVAppModel::alias());
    return seat && game().gameInfoVO.isPlayerActive && !seat->isOutOfGame() &&
           seat->state != RummyEnums::PLAYERSTATE_MELDED;
}

void TableCardsView::dealSeat(const model::SeatDetailVO& seat) {
    auto* row = rowOf(seat.clientSeatNumber);
    if (!row)
        return;
    if (seat.isOutOfGame()) {
        if (isOwn(seat.id))
            showMyDropIcon(seat.state);
        else
            row->showDropIcon(seat.state);
        return;
    }
    const PlayerStanding player(*msgModel);
    const bool isPlaying = seat.state == RummyEnums::PLAYERSTATE_PLAYING;
    const bool hasHand = !game().handVO.cards.empty();
    // A viewer who is not active sees cards at each playing seat. For an active player with a hand
    // record, the other playing seats get them too; without a record, the others get them only if
    // the player was not dealt in. The player's own row gets them only when its client seat is
    // above 0.
    bool getsCards = isPlaying;
    if (player.isActive && isOwn(seat.id))
        getsCards = isPlaying && seat.clientSeatNumber > 0;
    else if (player.isActive)
        getsCards = hasHand ? isPlaying : !player.isPlaying;
    if (getsCards)
        row->showDistribution(TableCanvas::centred(SEAT_DEAL_START));
}

void TableCardsView::showActionButtons() {
    if (!PlayerStanding(*msgModel).isContending())
        return;
    auto& bar = *_userButtonsComp;
    bar.sortBtnEnable(true);
    bar.hideSortButonsOnCards();
    bar.sortBtnVisible(true);
    // A hand that is sent again while the player arranges it for a declare does not reopen the game.
    if (bar.declareBtnVisible())
        return;
    bar.showBtnVisible(game().stateVO.state != RummyEnums::STATE_MELD);
    bar.showBtnEnable(game().handCardsCount != core::GameProps::HAND_CARDS_NUMBER);
    bar.dropBtnVisible(game().tableConfigVO.shouldAllowDrop);
}

// The earlier timer is cancelled first, so two deals within the delay lead to one offer. A hand
// that comes already grouped gets none.
void TableCardsView::offerSort() {
    _sortOffer.cancel();
    if (PlayerStanding(*msgModel).isContending() && !game().handVO.isCardsGrouped)
        _sortOffer = after(SORT_OFFER_DELAY, [this] { _userButtonsComp->showSortButonsOnCards(); });
}

} // namespace rummy::table
