#include "table/controller/topics/TableConnection.h"

#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/TableParts.h"
#include "table/seats/OnTableDisplayComp.h"
#include "table/seats/TableChrome.h"
#include "ui/alerts/WaitingOverlays.h"

namespace rummy::table {

namespace {

/// How long a socket gets, once the internet is back, to report that it did not survive.
constexpr auto SURVIVAL_WAIT = 2s;

} // namespace

void TableConnection::onTableConfig() {
    _isTableConfigAvailable = _isSocketUp = true;
    _views.connectionIcon.setTableConnected(true);
}

void TableConnection::netConnectivity(bool isReachable) {
    _views.connectionIcon.updateState();
    // A player who waits for a tournament table has no connection, so no message would end the notice.
    if (isReachable && !_isTableConfigAvailable && !_table.isWaitingForTable()) {
        showReconnectingMess();
        // A socket that survived is sent no configuration, and on the player's turn nothing at all.
        _survivalWait = after(SURVIVAL_WAIT, [this] {
            if (!_isSocketUp)
                return;
            _isTableConfigAvailable = true;
            hideReconnectingMess();
        });
    }
    _isTableConfigAvailable = false;
}

void TableConnection::onGameSocketReconnecting() {
    _isSocketUp = false;
    _views.connectionIcon.setTableConnected(false);
    if (std::exchange(_isTableConfigAvailable, false))
        showReconnectingMess();
}

void TableConnection::showReconnectingMess() {
    _views.reconnecting.showWaitingScreen("Reconnecting to game server. Please wait..", true);
}

void TableConnection::hideReconnectingMess() {
    _views.reconnecting.destroy();
}

void TableConnection::onGameSocketError() {
    const auto& [message, code] = _game.socketErrorVO;
    logTable("onGameSocketError :: errorid :" + code + "  errorMess :" + message);
    _parts.moves->onRefusal();
    _parts.windows->onRefusal();

    if (code == "caution")
        _parts.leaving->showWageringLossAlert();
    else if (code == "joker_picked")
        _views.cards.showJokerPickErrorMessage();
    else if (code == "WrongTurn")
        _views.ticker.showInfoText(ui::langText("Discard"));
    else if (code == "InsufficientBalance" || code == "BuyinFailure")
        showBuyInFalureMessage();
    else
        _parts.alerts->showGameAlert(message);
}

void TableConnection::showBuyInFalureMessage() {
    _parts.alerts->ask(ui::langText("InsufficientBalance"),
                       [this] { _table.dispatch(model::GameUIEvent::SHOW_USER_ACCOUNT); });
}

} // namespace rummy::table
