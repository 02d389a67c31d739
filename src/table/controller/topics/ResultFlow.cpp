/*
 * Plays out the end of a game on the views, from a drop or a show through the declares to the
 * score and the winners. Two flags carry the player's own part from one message to the next: a
 * drop, a wrong show or a declare of their own keeps a later declare from being offered to them.
 * Any score clears both, which readies them for the next game.
 */
#include "table/controller/topics/ResultFlow.h"

#include "core/Formatter.h"
#include "table/TableContext.h"
#include "table/cards/PlayerStanding.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/OnTableDisplayComp.h"
#include "table/seats/RummyTable.h"
#include "table/seats/TableChrome.h"
#include "table/windows/GameSummary.h"
#include "table/windows/Scoreboard.h"
#include "table/windows/SplitWindow.h"
#include "table/windows/WinnerWindow.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::table {

using rules::RummyEnums;

void ResultFlow::handleDrop() {
    _views.cards.onDropCards();
    if (!isOwn(_game.dropVO.playerId))
        return _views.cards.showDropIcon(seatOf(_game.dropVO.playerId));
    if (_parts.tourney)
        _parts.tourney->setToWaitingTable();
    // Remembered for handleMeld, which then offers this player no declare when another's show
    // succeeds.
    _isCardDropped = true;
    _views.cards.cleanUpOwnCardsForDrop();
    _views.cards.showDropSelected(false);
    _views.cards.showMyDropIcon();
}

void ResultFlow::handleShow() {
    _parts.moves->onShowPlaced();
    _views.seats.showActive();
    _views.cards.onShowCard();
    // A replay tells the state before the show, so the line was worked out for the show before, or none.
    if (isInState(RummyEnums::STATE_SHOW))
        _views.ticker.updateInfo();
}

void ResultFlow::handleMeld() {
    const model::MeldVO& meld = _game.meldVO;
    const bool isOwnMeld = isOwn(meld.playerId);
    if (isOwnMeld) {
        // Set before offerDeclare can run below, so the player's own declare never brings the
        // timer and the declare button back.
        _isCardMelded = true;
        // The server declares for a player who takes too long, which leaves them nothing to arrange or
        // answer.
        _parts.moves->endDeclare();
        _views.cards.cleanUpOwnCardsForDrop();
    }
    ui::QVRummySoundManager::getInstance().playChannelSound("wonGame");
    // An opponent's valid show opens the declare for a player still in the game. A wrong one does
    // so only if the table is already in the meld state.
    if ((isInState(RummyEnums::STATE_MELD) || meld.valid) && !_isCardDropped)
        offerDeclare();

    if (!meld.valid)
        handleWrongShow();
    else if (isOwnMeld)
        _views.ticker.showInfoText(ui::langText("ValidShow"));
    // Without a show result the player gets no dialog, only the ticker line if the declare was
    // valid.
    if (isOwnMeld && !meld.showResult.empty())
        _parts.alerts->showGameAlert(meld.valid ? ui::langText("ValidShow") : "You have placed a wrong show");
}

void ResultFlow::offerDeclare() {
    const PlayerStanding player(_model);
    if (player.isPlaying && player.isActive && !_isCardMelded) {
        _views.seats.showUserTimer();
        _views.ticker.showInfoText(ui::langText("DeclareMessage"));
        _views.cards.showDeclareButton();
    }
    // Hidden even from those who are offered no declare, since the time for dropping is over.
    _views.cards.showDropButton(false);
}

void ResultFlow::handleWrongShow() {
    const model::MeldVO& meld = _game.meldVO;
    // Comes before the early return, so an own invalid declare counts as being out whatever its
    // result says. The |= keeps an earlier drop when the wrong show is an opponent's.
    _isCardDropped |= isOwn(meld.playerId);
    if (meld.showResult != RummyEnums::PLAYERSTATE_WORNGSHOW)
        return;
    // A player without a seat in the model is passed over here, yet the drop icon and the wrong
    // card are still shown.
    if (model::SeatDetailVO* seat = _game.seatsVO.find(meld.playerId))
        seat->state = RummyEnums::PLAYERSTATE_WORNGSHOW;
    _views.cards.showDropIcon(seatOf(meld.playerId));
    _views.cards.showWrongCardToOpenDeck();
}

/// In any other state the score is that of the game before, which a reconnect brings along.
void ResultFlow::handleScore() {
    if (isInState(RummyEnums::STATE_SCORE)) {
        _views.felt.updateTextElements(false);
        _views.summary.update();
        _views.summary.show();
        _views.scoreboard.update();
        _views.clock.resetTimer();
        _views.seats.stopTimer();
        _parts.flow->clearGame();
    }
    _views.seats.updatePlayerData();
    forgetGame();
}

void ResultFlow::handleWinners() {
    // At a points table the summary is only refreshed, not opened; elsewhere the split window
    // makes way for the winners.
    if (_game.tableConfigVO.isPointsTable()) {
        _views.seats.updatePlayerData();
        _views.summary.update();
    } else {
        _views.split.hide();
        _views.winners.update();
        _views.winners.show();
    }
}

void ResultFlow::handleRejoin() {
    const std::string& player = _game.rejoinVO.playerID;
    // The player's own rejoin just removes the offer to join, while another's is announced by
    // name.
    if (isOwn(player))
        _views.summary.hideJoin();
    else
        _parts.alerts->showGameAlert(
            core::Formatter::parseTickerMessage(ui::langText("RejoinConfirm"), {player}));
    _views.seats.updatePlayerData();
}

} // namespace rummy::table
