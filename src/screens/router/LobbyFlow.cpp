#include "screens/router/LobbyFlow.h"

#include "core/Global.h"
#include "core/Json.h"
#include "lobby/popups/PlayerTablesComp.h"
#include "lobby/popups/UserDetailsComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameControlEvent.h"
#include "screens/router/Router.h"
#include "screens/views/LobbyScreen.h"
#include "screens/views/LoginScreen.h"

namespace rummy::screens {

using model::AppControlEvent;
using model::AppUIEvent;
using model::QVAppModel;

LobbyFlow::LobbyFlow(Router& router) : Topic(router) {
    listen(_context, AppControlEvent::HANDLE_FULL_LOBBYDATA, [this] { onLobbyFullData(); });
    listen(_context, AppControlEvent::HANDLE_ACTIVE_TABLES, [this] { updateMyTables(); });
    listen(_context, AppControlEvent::HANDLE_DELTA_LOBBYDATA, [this] { onDeltaLobbyData(); });
    listen(_context, AppControlEvent::HANDLE_WALLET, [this] { onWalletUpdate(); });
    listen(_context, AppControlEvent::HANDLE_SERVER_MESSAGES, [this] { _views.lobby.updatePlayersCount(); });
    listen(_context, AppControlEvent::HANDLE_FAV_ADDREMOVE_RESPONSE,
           [this] { _views.lobby.updateFavorites(); });
    listen(_context, model::GameControlEvent::HIDE_PLAYERSTABLE_WIN, [this] { _views.myTables.hide(); });
}

void LobbyFlow::expectNewLogin() {
    _isMyTablesFirstTime = true;
    _views.lobby.clearFilters();
    // Until the server sends the next player's list, nothing is known of it, and no favourite may be changed.
    QVAppModel::getInstance().favoriteTables.reset();
}

void LobbyFlow::onLobbyFullData() {
    // The lobby connection outlives a logout.
    if (QVAppModel::getInstance().isValidSession) {
        _mediator.dispatch(AppUIEvent::HIDE_WAITING_SCREEN);
        _views.login.animateToRight();
    }
    // Behind a table the lobby is hidden, and is refreshed when it comes back.
    if (_views.lobby.isVisible())
        _views.lobby.animateToView();
}

void LobbyFlow::onDeltaLobbyData() {
    if (_views.lobby.isVisible())
        _views.lobby.updateDeltaChange();
}

void LobbyFlow::onWalletUpdate() {
    _views.account.update();
    _views.lobby.uupdateUserData();
    _router.tables->onWalletUpdate();
}

void LobbyFlow::updateMyTables() {
    const QVAppModel& model = QVAppModel::getInstance();
    if (!model.isValidSession)
        return;
    _router.alerts->withdraw("Unable to get player details");

    // An empty list changes the pop-up's list only: an open table, watched or in a tournament, stays in
    // front.
    if (!model.activeTablesData.empty())
        returnTo(*model.activeTablesData.front());
    else if (!core::Global::isIos())
        _mediator.dispatch(AppUIEvent::CHECK_UPDATELISTXML);
    _isMyTablesFirstTime = false;
    _views.myTables.update();
}

void LobbyFlow::returnTo(const core::Json& runningTable) {
    const model::RunningTable table{core::textAt(runningTable, "key"), core::textAt(runningTable, "table_id"),
                                    core::textAt(runningTable, "server")};
    // While a table is open, the title bar's buttons must go on acting on that one.
    if (_router.tables->count() == 0) {
        QVAppModel& model = QVAppModel::getInstance();
        model.currentTableKey = table.hkey;
        model.currentTableId = table.tableID;
    }
    if (_isMyTablesFirstTime)
        _mediator.dispatch(AppUIEvent::OPEN_PLAYER_TABLE, table);
}

} // namespace rummy::screens
