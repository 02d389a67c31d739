#include "screens/router/ConnectionWatch.h"

#include "core/Global.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/AppTitleBar.h"
#include "screens/views/DisconnectionMessageComp.h"
#include "screens/views/LoginScreen.h"
#include "screens/views/NetworkStatus.h"
#include "table/controller/QVRummyGameScreen.h"

namespace rummy::screens {

using model::AppUIEvent;

namespace {

/// A shorter loss passes unremarked.
constexpr auto NOTICE_DELAY = 3s;

} // namespace

void ConnectionWatch::handleConnectionStatusChange() {
    const bool isConnected = model::QVAppModel::getInstance().isConnected;
    _router.tables->netConnectivity(isConnected);
    _views.networkStatus.setNetworkStatus(isConnected);
    if (!isConnected) {
        _networkTimeoutId = after(NOTICE_DELAY, [this] { showNetworkError(); });
        return;
    }
    _networkTimeoutId.cancel();
    core::Global::isConnected = true;
    if (DisconnectionMessageComp* notice = _views.disconnection.ifBuilt())
        notice->setVisible(false);
    _views.titleBar.updateNetIdentifier(true);
    if (_views.login.isInView)
        _views.login.addElements();
}

void ConnectionWatch::showNetworkError() {
    core::Global::isConnected = false;
    _views.titleBar.updateNetIdentifier(false);
    _router.tables->netConnectivity(false);
    const table::QVRummyGameScreen* table = _router.tables->current();
    if (table)
        core::Log::LogMessage("[" + table->tableId() + "] : Showing Disconnection View ",
                              core::Log::MESSAGE_INFO, table->tableId());
    _views.disconnection->showGameMessage(table && table->isVisible());
    _views.disconnection->setVisible(true);
    keepNoticeInFront();
    _mediator.dispatch(AppUIEvent::HIDE_WAITING_SCREEN);
    _mediator.dispatch(AppUIEvent::HIDE_MESSAGE_WAITING_SCREEN);
}

void ConnectionWatch::keepNoticeInFront() {
    if (DisconnectionMessageComp* notice = _views.disconnection.ifBuilt())
        notice->bringToFront();
}

} // namespace rummy::screens
