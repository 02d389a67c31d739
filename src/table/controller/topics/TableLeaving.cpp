#include "table/controller/topics/TableLeaving.h"

#include "core/Formatter.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/OnTableDisplayComp.h"

#include <fmt/format.h>

namespace rummy::table {

using model::GameUIEvent;
using model::QVAppModel;
using rules::RummyEnums;
using ui::langText;

TableLeaving::TableLeaving(TableParts& parts) : TableTopic(parts) {
    listen(_views.ticker, GameUIEvent::DISABLE_CLOSE_GAME, [this] { onDisableCloseGame(); });
    listen(_views.cards, GameUIEvent::REQUEST_DROP_AND_GO,
           [this] { askToProceed(langText("GAME_DROP_AND_GO_ALERT"), [this] { startDropAndGo(); }); });
}

void TableLeaving::onCloseGameTableClicked() {
    if (TourneyTable* tourney = _parts.tourney.get()) {
        const std::string& id = tourney->tourneyVO().tourneyDispalyID;
        _parts.alerts->ask(core::replaceFirst(langText("TURNEY_GAME_LEAVE_ALERT"), "xxxx", id),
                           [tourney] { tourney->leaveTourneyRequest(); });
        return;
    }
    const bool hasNothingAtStake = !_game.gameInfoVO.isPlayerActive;
    logTable(fmt::format("Close table clicked :: isPlayerActive :{} state :{} force :{}", !hasNothingAtStake,
                         _game.stateVO.state, hasNothingAtStake));
    // A seat that was taken while the question was open is not given up without the server's warning.
    _parts.alerts->ask(core::Formatter::parseTickerMessage(langText("LeaveTableMessage"), {_table.tableId()}),
                       [this, hasNothingAtStake] {
                           handleCloseTableConfirm(hasNothingAtStake && !_game.gameInfoVO.isPlayerActive);
                       });
}

void TableLeaving::handleCloseTableConfirm(bool isUserConfirmed) {
    logTable(fmt::format("handleCloseTableConfirm :: isUserConfirmed :{}", isUserConfirmed));
    if (isUserConfirmed)
        return leaveAndClose();
    // Asking to leave gives up the next round, unless the player stays when warned of the loss.
    _wasPlayingNextRound = _game.gameInfoVO.playingNextRound;
    _table.onCloseGameTable(false);
}

void TableLeaving::closeForLogout() {
    logTable("handleCloseTableConfirm :: for a logout");
    if (_parts.tourney)
        _parts.tourney->leaveForLogout();
    close();
}

void TableLeaving::leaveAndClose() {
    _table.onCloseGameTable(true);
    close();
}

void TableLeaving::close() {
    _table.dispatch(GameUIEvent::CLOSE_GAME_TABLE_CONFIRMED);
}

void TableLeaving::showWageringLossAlert() {
    _isStoodUp = false;
    const auto leave = [this] {
        logTable("Player confirmed the wagering loss");
        // Stood up while they were asked, as at the end of a deal, the player has no seat for the server to
        // take, and no stand would follow.
        if (_isStoodUp || !_game.gameInfoVO.isPlayerActive)
            return leaveAndClose();
        _isTableLeaveInitiated = true;
        _table.onCloseGameTable(true);
    };
    const auto stay = [this] {
        _game.gameInfoVO.playingNextRound |= std::exchange(_wasPlayingNextRound, false);
    };
    _parts.alerts->showConfirmAlert(langText("WageringLoss"), {{"Yes", leave}, {"No", stay}});
}

void TableLeaving::handleTableStand() {
    logTable("handleTableStand :: " + _game.standVO.playerID);
    if (core::toLower(_game.standVO.playerID) != core::toLower(QVAppModel::alias()))
        return;
    _isStoodUp = true;
    if (_isTableLeaveInitiated)
        close();
}

void TableLeaving::onDisableCloseGame() {
    // Only who is seated for the coming deal has something at stake in it.
    if (!_game.gameInfoVO.isPlayerActive)
        return;
    allowLeaving(false);
    _parts.alerts->hideQuestion();
}

void TableLeaving::followSeats() {
    // The server stands a player up before it counts down to the next deal, and names the seats after.
    if (!_mayLeave && !_game.gameInfoVO.isPlayerActive && _game.stateVO.isBeforeStart())
        allowLeaving(true);
}

void TableLeaving::allowLeaving(bool isAllowed) {
    _mayLeave = isAllowed;
    _table.dispatch(GameUIEvent::DISABLE_GAME_CLOSE_BUTTON, isAllowed);
}

void TableLeaving::askToProceed(const std::string& question, platform::Callback onProceed) {
    _parts.alerts->showConfirmAlert(question, {{"Proceed", std::move(onProceed)},
                                               {"Stay Here", [this] { _views.cards.discardDropAndGo(); }}});
}

void TableLeaving::startDropAndGo() {
    _table.dispatch(GameUIEvent::DROP_CARDS);
    _table.dispatch(GameUIEvent::INITIATE_DROP_AND_GO, {_table.tableKey(), _table.tableId()});
    _table.dispatch(GameUIEvent::DROP_AND_GO_REFUND_REQUEST);
}

void TableLeaving::onDrpAndGoResponse(const model::DropAndGoOffer& offer) {
    if (offer.type == RummyEnums::GAME_DROP_AND_GO_EQUAL_TABLE) {
        askToProceed(langText("GAME_DROP_AND_GO_APPROVAL_ALERT_SAME_TABLE"), [this] { takeOffer(); });
    } else if (offer.type == RummyEnums::GAME_DROP_AND_GO_HIGER_TABLE && offer.bet_amount) {
        const std::string bet =
            QVAppModel::getChipType(offer.bet_amount->type) + " " + offer.bet_amount->amount;
        askToProceed(
            core::replaceFirst(langText("GAME_DROP_AND_GO_APPROVAL_ALERT_HIGHER_TABLE"), "xxxxx", bet),
            [this] { takeOffer(); });
    } else {
        // A table of an unknown kind or stake is not offered either.
        _parts.alerts->showGameAlert(langText("GAME_DROP_AND_GO_APPROVAL_ALERT_NEW_TABLE"),
                                     [this] { _views.cards.discardDropAndGo(); });
    }
}

void TableLeaving::takeOffer() {
    _table.onCloseGameTable(true);
    _table.dispatch(GameUIEvent::DROP_AND_GO_APPROVED, {_game.dropAndGoRefundData, _table.tableId()});
    close();
}

} // namespace rummy::table
