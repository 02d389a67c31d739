/*
 * Passes each table message to the part or view that answers it, and handles the table's own ones:
 * configuration, version, round, game id, state and seats. The handlers read the game record, so a
 * message must be stored before react is called for it. State and seats both refresh the seats
 * first and then let the deal catch up, because the messages of a deal may come in different
 * orders. Two flags link the messages: a table configuration marks a new game, which the next
 * state uses up, and the table is furnished at the latest by the first state.
 */
#include "table/controller/topics/GameFlow.h"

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
#include "table/windows/Scoreboard.h"

namespace rummy::table {

using model::AppUIEvent;
using model::GameUIEvent;
using rules::RummyEnums;

void GameFlow::react(const std::string& messageClass) {
    using Reaction = void (*)(GameFlow&);
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program, and the lambdas capture nothing, so they convert to plain function pointers.
    static const std::map<std::string_view, Reaction> REACTIONS{
        {"auto_play", [](GameFlow& flow) { flow._parts.deal->handleAutoPlay(); }},
        {"cut", [](GameFlow& flow) { flow._views.cards.showDeckCutAnimation(); }},
        {"dealer", [](GameFlow& flow) { flow._parts.deal->handleDealer(); }},
        {"discard", [](GameFlow& flow) { flow._parts.deal->handleDiscardCard(); }},
        {"drop", [](GameFlow& flow) { flow._parts.result->handleDrop(); }},
        {"game_id", [](GameFlow& flow) { flow.handleGameId(); }},
        {"hand", [](GameFlow& flow) { flow._parts.deal->handleHand(); }},
        {"joker", [](GameFlow& flow) { flow._parts.deal->handleJoker(); }},
        {"meld", [](GameFlow& flow) { flow._parts.result->handleMeld(); }},
        {"open_card", [](GameFlow& flow) { flow._parts.deal->handleOpenCard(); }},
        {"pick", [](GameFlow& flow) { flow._parts.deal->handlePick(); }},
        {"pot", [](GameFlow& flow) { flow._views.infoBar.update(); }},
        {"rejoin", [](GameFlow& flow) { flow._parts.result->handleRejoin(); }},
        {"round_id", [](GameFlow& flow) { flow.handleRoundChange(); }},
        {"score", [](GameFlow& flow) { flow._parts.result->handleScore(); }},
        {"seats", [](GameFlow& flow) { flow.handleSeatInfo(); }},
        {"show", [](GameFlow& flow) { flow._parts.result->handleShow(); }},
        {"split", [](GameFlow& flow) { flow._parts.windows->handleSplit(); }},
        {"stand",
         [](GameFlow& flow) {
             flow._parts.windows->followStand();
             flow._parts.leaving->handleTableStand();
         }},
        {"state", [](GameFlow& flow) { flow.handleStateInfo(); }},
        {"state_extended", [](GameFlow& flow) { flow._parts.deal->handleExtendedState(); }},
        {"table_config", [](GameFlow& flow) { flow.handleTableConfig(); }},
        {"toss", [](GameFlow& flow) { flow._views.cards.showToss(); }},
        {"turn", [](GameFlow& flow) { flow._parts.deal->handleTurn(); }},
        {"version", [](GameFlow& flow) { flow.handleVersion(); }},
        {"winners", [](GameFlow& flow) { flow._parts.result->handleWinners(); }},
    };
    // A message class without an entry is passed over, with no reaction on the table.
    if (const auto reaction = REACTIONS.find(messageClass); reaction != REACTIONS.end())
        reaction->second(*this);
}

void GameFlow::clearGame() {
    _views.ticker.cleanUp();
    _views.cards.cleanUp();
    hideDealerIcon();
    _views.cards.showDropSelected(false);
    _parts.moves->endDeclare();
    // Also forgets which parts of the deal have come, so the next deal waits for its own.
    _parts.deal->clearDeal();
}

void GameFlow::handleTableConfig() {
    _parts.connection->onTableConfig();
    _views.infoBar.createGameInfoItems();
    _table.dispatch(AppUIEvent::HIDE_WAITING_SCREEN);
    // Used up by the next state message, which sets up the display of the new game.
    _isNewGame = true;
}

void GameFlow::handleVersion() {
    // Clears the old game off the table before the players are shown anew.
    clearGame();
    _views.seats.updatePlayerData();
}

void GameFlow::handleRoundChange() {
    // The round goes on: neither its results nor a wish to leave after it are due yet.
    if (_game.roundVO.isRepeat)
        return;
    // Leaving ends the matter here; nothing of the old round is reset for a table about to close.
    if (_model.dontPlayNextGame)
        return _parts.leaving->leaveAndClose();
    _parts.result->forgetGame();
    // Score, scoreboard and pot are emptied in the record before the views are cleaned, so a view
    // that reads the record finds nothing of the old round.
    _game.scoreVO = {};
    _game.scoreboardVO = {};
    _game.potVO = {};
    _views.infoBar.cleanUp();
    _views.scoreboard.cleanUp();
    _views.cards.resetDropButtonState();
    _parts.windows->closeRefill();
    // Stays disabled until a game id shows that the round has an earlier game.
    _table.dispatch(GameUIEvent::DISABLE_GAME_SCORE_BUTTON);
    updateGameSummaryBtnState();
}

void GameFlow::handleGameId() {
    _views.infoBar.update();
    // With id "1" there is no finished game to show yet; from "2" on there is. A points table has
    // the button disabled whatever the id.
    const bool hasScores = !_game.tableConfigVO.isPointsTable() && hasEarlierGame();
    _table.dispatch(hasScores ? GameUIEvent::ENABLE_GAME_SCORE_BUTTON
                              : GameUIEvent::DISABLE_GAME_SCORE_BUTTON);
    updateGameSummaryBtnState();
}

void GameFlow::updateGameSummaryBtnState() {
    // A points table hides the summary button; elsewhere it stays and is updated by whether an
    // earlier game exists.
    if (_game.tableConfigVO.isPointsTable())
        _table.dispatch(AppUIEvent::VISIBLE_GAME_SUMMARY_BUTTON, false);
    else
        _table.dispatch(AppUIEvent::UPDATE_GAME_SUMMARY_BUTTON, hasEarlierGame());
}

void GameFlow::handleStateInfo() {
    // Comes before followSeatsAndState below: outside a deal it drops the parts of the last game,
    // which could otherwise pass for a complete new deal.
    _parts.deal->followState();
    _views.cards.handleState();
    // The exchange reads the flag and lowers it in one go, so a new game is set up once per table
    // configuration. The other branch serves a table whose first state comes without one.
    if (std::exchange(_isNewGame, false))
        updateNewGameDisplay();
    else if (!_isFurnished)
        furnishTable();
    if (isInState(RummyEnums::STATE_WAITING)) {
        _parts.leaving->allowLeaving(true);
        // No game is running, so the last open card must not show up in the next one.
        _game.openCard = {};
    }
    showStateOnFelt();
    _parts.windows->closeOutdatedResults();
    // In the winner state the summary button keeps the condition it had.
    if (!isInState(RummyEnums::STATE_WINNER))
        updateGameSummaryBtnState();
    if (isInState(RummyEnums::STATE_STARTING))
        _views.clock.resetTimer();
    // Must precede followSeatsAndState. Dealing may set the watch mode again by its own rule, for
    // instance for an active player who is not playing in STATE_GAME, and that later word has to
    // stand.
    refreshSeats();
    _parts.deal->followSeatsAndState();
    _parts.moves->followTurn();
    _parts.windows->handleOtherWindows();
}

void GameFlow::showStateOnFelt() {
    // Other states leave the text on the felt as it is; the flag tells play from waiting.
    if (isInState(RummyEnums::STATE_WAITING) || isInState(RummyEnums::STATE_PLAY))
        _views.felt.updateTextElements(isInState(RummyEnums::STATE_PLAY));

    // The cut needs both this state and a named cutter. The dealer message makes the same check,
    // so whichever of the two comes second brings up the deck to cut.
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
    // Dealing starts the clock, so with the cards already on the table a reset would stop a game
    // under way from being timed on.
    if (!_parts.deal->isDealt())
        _views.clock.resetTimer();
}

void GameFlow::furnishTable() {
    _isFurnished = true;
    _views.infoBar.createGameInfoItems();
    _views.infoBar.updateNewGameDisplay();
    _views.seats.updateNewGameDisplay();
}

void GameFlow::handleSeatInfo() {
    // The same order as for a state: the seats first, then the deal, which may now learn that the
    // player needs a hand.
    refreshSeats();
    _parts.deal->followSeatsAndState();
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
    // An active player watches others only during play; somebody without an active seat does so in
    // any state after the start. Either way watch mode stays hidden for a player who is playing,
    // and at points tables.
    const bool isOthersGame =
        player.isActive ? isInState(RummyEnums::STATE_PLAY) : !_game.stateVO.isBeforeStart();
    _views.watchMode.setVisible(isOthersGame && !player.isPlaying && !_game.tableConfigVO.isPointsTable());
}

bool GameFlow::hasEarlierGame() const {
    // The id is "0" before the start and "1" in the first game, and neither has a game before it.
    return core::parseInt(_game.gameIdVO.gameId) > 1;
}

void GameFlow::hideDealerIcon() {
    // The icon may not exist yet. The -1 stands where other calls pass the dealer's seat.
    if (_views.dealerIcon)
        _views.dealerIcon->showDealerIcon(-1);
}

} // namespace rummy::table
