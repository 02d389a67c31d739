#include "table/controller/topics/GameFlow.h"

#include "core/Formatter.h"
#include "core/Numbers.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/cards/PlayerStanding.h"
#include "table/cards/ReshuffleComp.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/DealerIcon.h"
#include "table/seats/GameInfoBar.h"
#include "table/seats/OnTableDisplayComp.h"
#include "table/seats/RummyTable.h"
#include "table/seats/TableChrome.h"
#include "table/windows/GameSummary.h"
#include "table/windows/Scoreboard.h"
#include "table/windows/SplitWindow.h"
#include "table/windows/WinnerWindow.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::table {

using core::Formatter;
using model::AppUIEvent;
using model::GameUIEvent;
using rules::RummyEnums;

void GameFlow::react(const std::string& messageClass) {
    static const std::map<std::string_view, std::function<void(GameFlow&)>> REACTIONS{
        {"auto_play", &GameFlow::handleAutoPlay},
        {"cut", [](GameFlow& flow) { flow._views.cards.showDeckCutAnimation(); }},
        {"dealer", &GameFlow::handleDealer},
        {"discard", &GameFlow::handleDiscardCard},
        {"drop", &GameFlow::handleDrop},
        {"game_id", &GameFlow::handleGameId},
        {"hand", &GameFlow::handleHand},
        {"joker", &GameFlow::handleJoker},
        {"meld", &GameFlow::handleMeld},
        {"open_card", &GameFlow::handleOpenCard},
        {"pick", &GameFlow::handlePick},
        {"pot", [](GameFlow& flow) { flow._views.infoBar.update(); }},
        {"rejoin", &GameFlow::handleRejoin},
        {"round_id", &GameFlow::handleRoundChange},
        {"score", &GameFlow::handleScore},
        {"seats", &GameFlow::handleSeatInfo},
        {"show", &GameFlow::handleShow},
        {"split", [](GameFlow& flow) { flow._parts.windows->handleSplit(); }},
        {"stand", [](GameFlow& flow) { flow._parts.leaving->handleTableStand(); }},
        {"state", &GameFlow::handleStateInfo},
        {"state_extended", &GameFlow::handleExtendedState},
        {"table_config", &GameFlow::handleTableConfig},
        {"toss", [](GameFlow& flow) { flow._views.cards.showToss(); }},
        {"turn", &GameFlow::handleTurn},
        {"version", &GameFlow::handleVersion},
        {"winners", &GameFlow::handleWinners},
    };
    if (const auto reaction = REACTIONS.find(messageClass); reaction != REACTIONS.end())
        reaction->second(*this);
}

void GameFlow::clearGame() {
    _views.ticker.cleanUp();
    _views.cards.cleanUp();
    hideDealerIcon();
    _views.cards.showDropSelected(false);
    _parts.moves->endDeclare();
    _isDealt = false;
    _dealParts.reset();
}

void GameFlow::handleTableConfig() {
    _parts.connection->onTableConfig();
    _views.infoBar.createGameInfoItems();
    _table.dispatch(AppUIEvent::HIDE_WAITING_SCREEN);
    _isNewGame = true;
}

void GameFlow::handleVersion() {
    clearGame();
    _views.seats.updatePlayerData();
}

void GameFlow::handleRoundChange() {
    // The round goes on: neither its results nor a wish to leave after it are due yet.
    if (_game.roundVO.isRepeat)
        return;
    if (_model.dontPlayNextGame)
        return _parts.leaving->leaveAndClose();
    _isCardMelded = _isCardDropped = false;
    _game.scoreVO = {};
    _game.scoreboardVO = {};
    _game.potVO = {};
    _views.infoBar.cleanUp();
    _views.scoreboard.cleanUp();
    _views.cards.resetDropButtonState();
    _parts.windows->closeRefill();
    _table.dispatch(GameUIEvent::DISABLE_GAME_SCORE_BUTTON);
    updateGameSummaryBtnState();
}

void GameFlow::handleGameId() {
    _views.infoBar.update();
    const bool hasScores = !_game.tableConfigVO.isPointsTable() && hasEarlierGame();
    _table.dispatch(hasScores ? GameUIEvent::ENABLE_GAME_SCORE_BUTTON
                              : GameUIEvent::DISABLE_GAME_SCORE_BUTTON);
    updateGameSummaryBtnState();
}

void GameFlow::updateGameSummaryBtnState() {
    if (_game.tableConfigVO.isPointsTable())
        _table.dispatch(AppUIEvent::VISIBLE_GAME_SUMMARY_BUTTON, false);
    else
        _table.dispatch(AppUIEvent::UPDATE_GAME_SUMMARY_BUTTON, hasEarlierGame());
}

void GameFlow::handleStateInfo() {
    // The deal of the game before is over, and the next one must be told whole.
    if (!isDealUnderWay())
        _dealParts.reset();
    _views.cards.handleState();
    if (std::exchange(_isNewGame, false))
        updateNewGameDisplay();
    else if (!_isFurnished)
        furnishTable();
    if (isInState(RummyEnums::STATE_WAITING)) {
        _parts.leaving->allowLeaving(true);
        _game.openCard = {};
    }
    showStateOnFelt();
    _parts.windows->closeOutdatedResults();
    if (!isInState(RummyEnums::STATE_WINNER))
        updateGameSummaryBtnState();
    if (isInState(RummyEnums::STATE_STARTING))
        _views.clock.resetTimer();
    refreshSeats();
    followSeatsAndState();
    _parts.windows->handleOtherWindows();
}

void GameFlow::showStateOnFelt() {
    if (isInState(RummyEnums::STATE_WAITING) || isInState(RummyEnums::STATE_PLAY))
        _views.felt.updateTextElements(isInState(RummyEnums::STATE_PLAY));

    if (!isInState(RummyEnums::STATE_DECKCUT))
        _views.cards.cleanDeckCutComp();
    else if (!_game.dealerVO.cutPlayerId.empty())
        _views.cards.checkToShowDeckCut();

    if (isInState(RummyEnums::STATE_RESHUFFLE)) {
        _views.cards.hideCloseDeck();
        _views.reshuffle.show();
    } else {
        _views.cards.showCloseDeck();
        _views.reshuffle.hide();
    }
}

void GameFlow::updateNewGameDisplay() {
    _views.cards.showDropSelected(false);
    furnishTable();
    if (!_isDealt)
        _views.clock.resetTimer();
}

void GameFlow::furnishTable() {
    _isFurnished = true;
    _views.infoBar.createGameInfoItems();
    _views.infoBar.updateNewGameDisplay();
    _views.seats.updateNewGameDisplay();
}

void GameFlow::handleSeatInfo() {
    refreshSeats();
    followSeatsAndState();
    _parts.windows->followSeats();
    _parts.leaving->followSeats();
}

void GameFlow::refreshSeats() {
    checkSeatsState();
    _views.seats.updateAvatarsInfo();
    _views.ticker.updateInfo();
}

void GameFlow::checkSeatsState() {
    const PlayerStanding player(_model);
    const bool isOthersGame =
        player.isActive ? isInState(RummyEnums::STATE_PLAY) : !_game.stateVO.isBeforeStart();
    _views.watchMode.setVisible(isOthersGame && !player.isPlaying && !_game.tableConfigVO.isPointsTable());
}

void GameFlow::handleDealer() {
    // The dealer of a deal to come; after a reconnect the server names the dealer of the deal under way,
    // whose hand stays.
    if (!isDealUnderWay())
        _game.handVO.cards.clear();
    if (isInState(RummyEnums::STATE_DECKCUT) && !_game.dealerVO.cutPlayerId.empty())
        _views.cards.checkToShowDeckCut();
}

void GameFlow::handleHand() {
    addDealPart(HAND_PART);
}

void GameFlow::handleJoker() {
    addDealPart(JOKER_PART);
}

void GameFlow::handleOpenCard() {
    addDealPart(OPEN_CARD_PART);
    _views.cards.showDiscardedCard();
}

void GameFlow::addDealPart(std::size_t part) {
    _dealParts.set(part);
    // Dealt already, the table shows the new record at once: a hand asked for again, or the joker that
    // marks the wild cards of a hand that came before it.
    if (_isDealt)
        dealCards();
    else
        dealIfComplete();
}

void GameFlow::dealIfComplete() {
    // Who only watches gets no hand.
    const bool needsHand = PlayerStanding(_model).isPlaying;
    if (_dealParts[JOKER_PART] && _dealParts[OPEN_CARD_PART] && (_dealParts[HAND_PART] || !needsHand))
        dealCards();
}

void GameFlow::followSeatsAndState() {
    if (isDealUnderWay() && (!_isDealt || _views.cards.isHandDue()))
        dealIfComplete();
    showTurnAndDealer();
}

void GameFlow::dealCards() {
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

bool GameFlow::isDealUnderWay() const {
    return !_game.stateVO.isBetweenGames() && !isInState(RummyEnums::STATE_TOSS) &&
           !isInState(RummyEnums::STATE_DECKCUT);
}

void GameFlow::showTurnAndDealer() {
    if (isInState(RummyEnums::STATE_PLAY)) {
        _views.seats.showActive();
        _views.cards.followTurn();
    } else if (_game.stateVO.isBetweenGames())
        _views.seats.stopTimer();
    if (_views.dealerIcon && _views.dealerIcon->isVisible())
        _views.dealerIcon->showDealerIcon(_game.dealerVO.seatId);
}

void GameFlow::handleTurn() {
    if (_views.dealerIcon)
        _views.dealerIcon->showDealerIcon(_game.dealerVO.seatId);
    _views.cards.showTurnChange();
    _views.seats.showActive();
    _parts.windows->handleOtherWindows();
}

void GameFlow::handlePick() {
    _views.cards.showPickCard();
    _parts.moves->pickApproved();
}

void GameFlow::handleDiscardCard() {
    _views.cards.showDiscardCard();
    _views.cards.updateDiscardSummaryUI();
    _parts.moves->pickApproved();
}

void GameFlow::handleExtendedState() {
    if (isInState(RummyEnums::STATE_MELD))
        return _views.ticker.showInfoText(ui::langText("GAM_PPS"));
    _views.seats.showActive();
    _views.ticker.showInfoText(
        Formatter::parseTickerMessage(ui::langText("DisconnectionMessage"), {_game.turnVO.playerId}));
}

void GameFlow::handleAutoPlay() {
    _views.cards.showAutoPlayIcon(seatOf(_game.autoPlayVO.playerId), _game.autoPlayVO.isAutoPlay);
}

void GameFlow::handleDrop() {
    _views.cards.onDropCards();
    if (!isOwn(_game.dropVO.playerId))
        return _views.cards.showDropIcon(seatOf(_game.dropVO.playerId));
    if (_parts.tourney)
        _parts.tourney->setToWaitingTable();
    _isCardDropped = true;
    _views.cards.cleanUpOwnCardsForDrop();
    _views.cards.showDropSelected(false);
    _views.cards.showMyDropIcon();
}

void GameFlow::handleShow() {
    _parts.moves->onShowPlaced();
    _views.seats.showActive();
    _views.cards.onShowCard();
}

void GameFlow::handleMeld() {
    const model::MeldVO& meld = _game.meldVO;
    const bool isOwnMeld = isOwn(meld.playerId);
    if (isOwnMeld) {
        _isCardMelded = true;
        // The server declares for a player who takes too long, which leaves them nothing to arrange or
        // answer.
        _parts.moves->endDeclare();
        _views.cards.cleanUpOwnCardsForDrop();
    }
    ui::QVRummySoundManager::getInstance().playChannelSound("wonGame");
    if ((isInState(RummyEnums::STATE_MELD) || meld.valid) && !_isCardDropped)
        offerDeclare();

    if (!meld.valid)
        handleWrongShow();
    else if (isOwnMeld)
        _views.ticker.showInfoText(ui::langText("ValidShow"));
    if (isOwnMeld && !meld.showResult.empty())
        _parts.alerts->showGameAlert(meld.valid ? ui::langText("ValidShow") : "You have placed a wrong show");
}

void GameFlow::offerDeclare() {
    const PlayerStanding player(_model);
    if (player.isPlaying && player.isActive && !_isCardMelded) {
        _views.seats.showUserTimer();
        _views.ticker.showInfoText(ui::langText("DeclareMessage"));
        _views.cards.showDeclareButton();
    }
    _views.cards.showDropButton(false);
}

void GameFlow::handleWrongShow() {
    const model::MeldVO& meld = _game.meldVO;
    _isCardDropped |= isOwn(meld.playerId);
    if (meld.showResult != RummyEnums::PLAYERSTATE_WORNGSHOW)
        return;
    if (model::SeatDetailVO* seat = _game.seatsVO.find(meld.playerId))
        seat->state = RummyEnums::PLAYERSTATE_WORNGSHOW;
    _views.cards.showDropIcon(seatOf(meld.playerId));
    _views.cards.showWrongCardToOpenDeck();
}

/// In any other state the score is that of the game before, which a reconnect brings along.
void GameFlow::handleScore() {
    if (isInState(RummyEnums::STATE_SCORE)) {
        _views.felt.updateTextElements(false);
        _views.summary.update();
        _views.summary.show();
        _views.scoreboard.update();
        _views.clock.resetTimer();
        _views.seats.stopTimer();
        clearGame();
    }
    _views.seats.updatePlayerData();
    _isCardDropped = _isCardMelded = false;
}

void GameFlow::handleWinners() {
    if (_game.tableConfigVO.isPointsTable()) {
        _views.seats.updatePlayerData();
        _views.summary.update();
    } else {
        _views.split.hide();
        _views.winners.update();
        _views.winners.show();
    }
}

void GameFlow::handleRejoin() {
    const std::string& player = _game.rejoinVO.playerID;
    if (isOwn(player))
        _views.summary.hideJoin();
    else
        _parts.alerts->showGameAlert(Formatter::parseTickerMessage(ui::langText("RejoinConfirm"), {player}));
    _views.seats.updatePlayerData();
}

bool GameFlow::hasEarlierGame() const {
    return core::parseInt(_game.gameIdVO.gameId) > 1;
}

int GameFlow::seatOf(const std::string& playerId) const {
    return model::QVAppModel::getSeatNo(playerId, _game.seatsVO);
}

void GameFlow::hideDealerIcon() {
    if (_views.dealerIcon)
        _views.dealerIcon->showDealerIcon(-1);
}

} // namespace rummy::table
