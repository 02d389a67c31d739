/*
 * Runs the tournament side of a table. Updates to the record refresh the views, and those that can
 * change the player's situation end in one check that chooses between the final alerts, a rejoin
 * offer, a waiting message and a poll of the lobby. An allocation moves the table and clears it
 * before the state is shown again, while one that names no table leaves the player waiting.
 * Leaving waits for the server's confirmation as long as the round lasts, and closes the table at
 * once after that. The tournament record and the poll timer are the state that these paths share.
 */
#include "table/controller/topics/TourneyTable.h"

#include "core/Text.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "model/events/TourneyDataEvent.h"
#include "services/requestors/TournamentRequestors.h"
#include "table/TableContext.h"
#include "table/controller/TableParts.h"
#include "table/controller/topics/TourneyRecord.h"
#include "table/controller/topics/TourneyRejoin.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/GameInfoBar.h"
#include "table/seats/RummyTable.h"
#include "table/seats/TourneyLevelComp.h"
#include "table/windows/GameSummary.h"
#include "ui/alerts/AlertWindow.h"

namespace rummy::table {

using model::TourneyVO;
using services::LeaveTournamentAPIRequestor;

namespace {

constexpr auto POLL_INTERVAL = 5s;

std::string leaveFailure(const std::string& reason) {
    return core::replaceFirst(ui::langText("TOU_LEAVE_FAIL"), "xxx", reason);
}

} // namespace

TourneyTable::TourneyTable(TableParts& parts)
    : TableTopic(parts), _rejoin(platform::makeOwned<TourneyRejoin>(parts)),
      _leaveTourneyRequestor(platform::makeOwned<LeaveTournamentAPIRequestor>()) {
    // The record has to exist from the start, because tourneyVO() and the rejoin code call
    // value(), which throws on an empty optional.
    _model.tourneyVO.emplace();
    // While the round lasts this confirmation is what closes the table; a failure shows its reason
    // and leaves the table open.
    listen(*_leaveTourneyRequestor, model::TourneyDataEvent::ON_TOURNEY_LEAVE_CONFIRM,
           [this] { _parts.leaving->leaveAndClose(); });
    listen(
        *_leaveTourneyRequestor, model::TourneyDataEvent::ON_FAIL,
        [this](const model::TourneyFault& fault) { _parts.alerts->showGameAlert(leaveFailure(fault.mess)); });
}

// Defined here because the header only declares the two owned classes, and destroying them needs
// their full definitions.
TourneyTable::~TourneyTable() = default;

TourneyVO& TourneyTable::tourneyVO() {
    return _model.tourneyVO.value();
}

void TourneyTable::updateTourneyVO(const core::Json& row) {
    // The whole record is replaced, so whatever the row does not carry, such as the players' ranks
    // and an announced rejoin, returns to its default. Pointers to levels of the old record are no
    // longer valid.
    tourneyVO() = readTourneyVO(row);
    // Not the last allocation's table, which the player may have dropped from since.
    tourneyVO().tableID = _table.tableId();
}

void TourneyTable::updateTourneyState() {
    const TourneyVO& tourney = tourneyVO();
    _views.infoBar.updateTourneyData();
    _views.levelBox->updateStateInfo(isInLevelGap(tourney) ? "Level Gap" : tourney.displayLevelID(),
                                     getStateTimer(tourney));
    checkTourneyState();
}

void TourneyTable::updateTourneyLevel() {
    _views.levelBox->updateLevelInfo(tourneyVO().displayLevelID());
    _views.infoBar.updateTourneyData();
    checkTourneyState();
}

void TourneyTable::showStateAndLevel() {
    // Both calls run the state check, which therefore has to bear running twice on the same
    // record; startPoll(), for one, leaves a running poll alone.
    updateTourneyState();
    updateTourneyLevel();
}

void TourneyTable::updateTourneyPlayerState() {
    checkTourneyState();
    _views.infoBar.updateTourneyData();
}

// Ranks play no part in checkTourneyState(), so it is not run here.
void TourneyTable::updateTourneyRankInfo() {
    _views.seats.updateTourneyRanks();
    _views.infoBar.updateTourneyData();
}

// Chooses what the player sees, in order of weight: the tournament's end, then elimination, then a
// rejoin, a wait for a table, a running game, and otherwise the poll. Elimination returns at once,
// whereas after an end state the second half still runs.
void TourneyTable::checkTourneyState() {
    const TourneyVO& tourney = tourneyVO();
    if (tourney.state == "finish" || tourney.state == "winners") {
        _views.tourneyAlert->hide();
        _playerStateInt.cancel();
        // At "finish" a player may still be in a game, so the alert depends on that; at "winners"
        // the alert leads straight to leaving.
        tourney.state == "finish" ? showFinishAlert() : showFinalAlert("TOU_COMPLETE_WINNERANNOUNCED");
    } else if (tourney.playerState == "finished") {
        _parts.alerts->hideAllAlerts();
        _playerStateInt.cancel();
        return showElimination();
    }

    if (tourney.isRejoinAnnounced) {
        _playerStateInt.cancel();
        // In the last level there is nothing to come back into: with 4 levels, a table at level 3
        // offers the rejoin and a table at level 4 shows the final alert.
        if (tourney.lastLevel == _game.tableConfigVO.tournamentLevelId)
            showFinalAlert("TOU_COMPLETE_INSUFFICIENTCHIPS");
        else
            _rejoin->offer();
    } else if (_table.isWaitingForTable()) {
        showWaitingAlert();
    } else if (_game.gameInfoVO.isPlayerActive) {
        _playerStateInt.cancel();
    } else {
        // The timer may run before the table waits for an allocation; until then its ticks ask
        // nothing.
        startPoll();
    }
}

/// A player who is still in a game plays it out.
void TourneyTable::showFinishAlert() {
    const TourneyVO& tourney = tourneyVO();
    // The state is tested again because showElimination() also comes here while it is not
    // "finish". Then, and for a player still at a table, the alert has no leave action.
    if (tourney.state == "finish" && (_table.isWaitingForTable() || tourney.playerState == "finished"))
        showFinalAlert("TOU_COMPLETE_WAITFORWINNER");
    else
        _parts.alerts->showGameAlert(ui::langText("TOU_COMPLETE_WAITFORWINNER"), {},
                                     TableAlerts::TOURNEY_ALERT);
}

void TourneyTable::showElimination() {
    // While play can go on without the player, the message is that their chips ran out. With the
    // last level closed, all that is left is to wait for the winner.
    if (isLevelOpen(tourneyVO()) || nextLevel(tourneyVO()))
        showFinalAlert("TOU_COMPLETE_INSUFFICIENTCHIPS");
    else
        showFinishAlert();
}

void TourneyTable::showFinalAlert(std::string_view textName) {
    // Whether the server must confirm first is decided in leaveTourneyRequest() when this runs, so
    // a round that ends while the alert is open is left the quick way.
    const auto leave = [this] {
        _parts.alerts->hideAllAlerts();
        leaveTourneyRequest();
    };
    _parts.alerts->showGameAlert(ui::langText(textName), leave, TableAlerts::TOURNEY_ALERT);
}

void TourneyTable::showWaitingAlert() {
    const TourneyVO& tourney = tourneyVO();
    // As long as a further game can start, the player may get a table at any time, so the lobby is
    // polled. Otherwise the message counts down to the next level, and without one nothing is
    // shown.
    if (isLevelOpen(tourney)) {
        startPoll();
        _views.tourneyAlert->update(ui::langText("TOU_TABLE_WAITMESS"), {}, TableAlerts::TOURNEY_INFORMATION);
        _views.tourneyAlert->show();
    } else if (nextLevel(tourney)) {
        showCountdownAlert(isInLevelGap(tourney) ? "TOU_LEVEL_GAP" : "TOU_TABLE_LEVELTOSTART");
    }
}

/// Counts down to the start of the next level.
void TourneyTable::showCountdownAlert(std::string_view textName) {
    const TourneyVO& tourney = tourneyVO();
    // In a gap the time left already runs to the next level. Before it, the gap still has to be
    // added: 40 seconds of play and a gap of 120 make 160.
    double seconds = tourney.stateTimeLeft;
    if (!isInLevelGap(tourney)) {
        const model::TourneyLevelVO* level = currentLevel(tourney);
        // Without the level the length of its gap is unknown, and so is the time to count down
        // from.
        if (!level)
            return logTable("showTourneyAlert :: the tournament has no " + tourney.displayLevelID());
        seconds += level->gap_after_finish;
    }
    const std::string text = ui::langText(textName);
    _views.tourneyAlert->update(text, {}, TableAlerts::TOURNEY_INFORMATION);
    // The seconds are still those of the record's last update; the time gone since then is handed
    // over separately.
    _views.tourneyAlert->showTourneyTimerAlert(text, seconds, secondsSinceStateUpdate(tourney));
}

void TourneyTable::startPoll() {
    // Restarting on each state check would put off the next tick by another five seconds, and
    // frequent updates could keep it from coming at all.
    if (!_playerStateInt.isActive())
        _playerStateInt = every(POLL_INTERVAL, [this] { onPollTick(); });
}

/// Goes on asking while the player waits: an answer lost with the lobby connection must not end the asking.
void TourneyTable::onPollTick() {
    // The tick is skipped but the timer goes on, so the asking resumes by itself after the gap.
    if (!_table.isWaitingForTable() || isInLevelGap(tourneyVO()))
        return;
    _table.dispatch(model::GameUIEvent::TOURNEY_PLAYER_STATE, {_model.tourneyId, _model.roundId});
}

void TourneyTable::updateNewTourneyTable(const model::JoinedTableVO& allocation) {
    logTable("Table Allocation :: updateNewTourneyTable  " + allocation.tableId);
    _views.tourneyAlert->hide();
    if (!QVRummyGame::namesTable(allocation))
        return setToWaitingTable();
    // A repeated allocation of the same table must not clear the game that is running there.
    if (allocation.tableId == _table.tableId())
        return;

    logTable("Table Allocation :: Trying to clear all table elements == " + allocation.tableId);
    // The move comes first because clearTable() copies the table's id into the record. The server
    // id has to follow as well, since leave and rejoin requests are sent to it.
    _table.moveTo(allocation);
    tourneyVO().serverID = allocation.serverId;
    clearTable();
    // The old poll and alerts go before the state is shown, which may start a poll or raise an
    // alert of its own.
    _playerStateInt.cancel();
    _parts.alerts->hideAllAlerts();
    showStateAndLevel();
    logTable("Table Allocation :: cleared all table elements == ");
}

void TourneyTable::setToWaitingTable() {
    // Only the table key is carried over; the other fields keep their defaults, so the table has
    // no id while it waits.
    _table.moveTo({.tableKey = _table.tableKey()});
    clearTable();
    // No message will come to end these waits.
    _parts.connection->hideReconnectingMess();
    _table.dispatch(model::AppUIEvent::HIDE_MESSAGE_WAITING_SCREEN);
    // This comes last, since it can bring back the waiting alert that updateNewTourneyTable() has
    // just hidden.
    updateTourneyState();
}

void TourneyTable::clearTable() {
    // Relies on moveTo() having been called, so that the record gets the new id, or none.
    tourneyVO().tableID = _table.tableId();
    _views.seats.cleanAvatar();
    _parts.flow->clearGame();
    _views.felt.updateTextElements(false);
    _views.summary.hide();
}

void TourneyTable::leaveTourneyRequest() {
    if (isRoundOver())
        return leaveEndedRound();
    // The table stays open until the answer comes, and asking again before that sends nothing.
    if (!_leaveTourneyRequestor->isPending())
        _leaveTourneyRequestor->leaveTournament({_model.tourneyId, _model.roundId}, tourneyVO().serverID);
}

bool TourneyTable::isRoundOver() const {
    // The record is read through the model because tourneyVO() is not const.
    const TourneyVO& tourney = _model.tourneyVO.value();
    // At "finish" a player who still has a table is playing out a game and has something at stake,
    // so the round is over only for one who is waiting.
    return tourney.state == "winners" || tourney.playerState == "finished" ||
           (tourney.state == "finish" && _table.isWaitingForTable());
}

void TourneyTable::leaveEndedRound() {
    // The call outlasts the table, so it is made in the name of the table's owner, which tells the player
    // in the lobby what came of it.
    platform::Sprite& owner = *_table.parent();
    // The callback captures the owner and not this object, which may be gone when the answer
    // comes. The table must still have a parent here.
    LeaveTournamentAPIRequestor::leaveUnheard(owner, {_model.tourneyId, _model.roundId}, tourneyVO().serverID,
                                              [&owner](const std::string& failure) {
                                                  owner.dispatch(model::AppUIEvent::SHOW_VIEWMEDIATOR_ALERT,
                                                                 leaveFailure(failure));
                                              });
    _parts.leaving->leaveAndClose();
}

void TourneyTable::leaveForLogout() {
    // The call must outlast the table, so it is made in the name of the table's owner.
    LeaveTournamentAPIRequestor::leaveUnheard(*_table.parent(), {_model.tourneyId, _model.roundId},
                                              tourneyVO().serverID);
    // Closing comes after the call, while parent() still leads to the owner.
    _table.onCloseGameTable(true);
}

} // namespace rummy::table
