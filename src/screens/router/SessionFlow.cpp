#include "screens/router/SessionFlow.h"

#include "core/Global.h"
#include "core/Log.h"
#include "lobby/menu/SlideMenuContainer.h"
#include "lobby/popups/PlayerTablesComp.h"
#include "lobby/popups/UserDetailsComp.h"
#include "lobby/tournaments/TourneyLobbyComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/AboutUsScreen.h"
#include "screens/views/LobbyScreen.h"
#include "screens/views/LoginScreen.h"
#include "screens/views/QVReportProbComp.h"
#include "ui/Layout.h"
#include "ui/alerts/JoinAlertWindow.h"

namespace rummy::screens {

using core::Global;
using model::AppControlEvent;
using model::AppUIEvent;

SessionFlow::SessionFlow(Router& router) : Topic(router) {
    listen(_context, AppControlEvent::LOGIN_SUCCESSFUL, [this] { onLoginSuccess(); });
    listen(_context, AppControlEvent::LOGIN_FAILURE, [this] { showLoginFailure(); });
    listen(_context, AppControlEvent::HANDLE_SESSION_RESPONSE,
           [this] { model::QVAppModel::getInstance().isValidSession ? onValidSession() : onSessionEnded(); });
    listen(_context, AppControlEvent::REMEMBERED_PASSWORD_RECALLED,
           [this] { _views.login.showRecalledPassword(); });
    // While the player types, or else while the server answers, once the request has gone.
    listen(_views.login, LoginScreen::FORM_FOCUSED, [this] { prepareLobby(); });
    listen(_views.login, AppUIEvent::LOGIN_CLICKED, [this] { prepareLobby(); });
    listen(_views.login, AppUIEvent::GUEST_REGISTER_REQUEST, [this] { prepareLobby(); });
}

void SessionFlow::prepareLobby() {
    _lobbyPreparation = later([this] { _views.lobby.buildLists(); });
}

void SessionFlow::showLoginScreen() {
    closeWindows();
    _router.tables->handleBackToLobby();
    LoginScreen& login = _views.login;
    if (!login.isInView) {
        login.bringToFront();
        login.showStoredDetails();
        _router.alerts->dropOrdinary();
    }
    login.animateToView();
    _router.location->onLoginScreenShown();
    _router.connection->keepNoticeInFront();
}

/// Whoever logs in next must not find them open.
void SessionFlow::closeWindows() {
    _mediator.dispatch(AppUIEvent::HIDE_WAITING_SCREEN);
    _router.pages->close();
    if (QVReportProbComp* form = _views.reportProblem.ifBuilt())
        form->hide();
    closeLobbyWindows();
}

void SessionFlow::closeLobbyWindows() {
    if (ui::JoinAlertWindow* popup = _views.joinPopup.ifBuilt())
        popup->hide();
    if (AboutUsScreen* about = _views.aboutUs.ifBuilt())
        about->hide();
    _views.slideMenu.hide();
    _views.account.hide();
    _views.myTables.hide();
    _views.lobby.hideFavList();
    if (lobby::TourneyLobbyComp* panel = _views.tourneyLobby.ifBuilt())
        panel->hide();
}

void SessionFlow::showLoginFailure(const std::string& message) {
    _router.tables->handleBackToLobby();
    _views.login.showLoginFailure(message);
}

void SessionFlow::onLoginSuccess() {
    _views.lobby.buildLists();
    _views.login.animateToRight();
    _views.lobby.validateInvisableBg();
    showPremiumAppPopUP();
}

void SessionFlow::onValidSession() {
    _router.alerts->withdraw("Please check your internet connection..");
    _views.lobby.validateInvisableBg();
    showPremiumAppPopUP();
}

void SessionFlow::onSessionEnded() {
    _router.tables->destroyAll();
    _router.lobbyFlow->expectNewLogin();
    showLoginScreen();
}

void SessionFlow::requestLogOut() {
    _router.alerts->show(ui::langText("LogoutMessage"), {{"Yes", [this] { handleLogOutConfirm(); }}, {"No"}});
}

void SessionFlow::handleLogOutConfirm() {
    _router.tables->closeAllForLogout();
    _router.lobbyFlow->expectNewLogin();
    _mediator.dispatch(AppUIEvent::REQUEST_LOG_OUT);
    _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, false);
}

/// A player at a table is busy with it.
void SessionFlow::showPremiumAppPopUP() {
    if (!Global::isChipBuild() || !Global::showTryPremiumAppPopup || _router.tables->count() > 0)
        return;
    const auto download = [this] {
        core::Log::LogMessage("User Clicked on download premium app link");
        Global::showTryPremiumAppPopup = false;
        _mediator.dispatch(AppUIEvent::NAVIGATE_TO_PREMIUM_APK_PATH);
    };
    const auto decline = [] {
        core::Log::LogMessage("User Rejected premium app request");
        Global::showTryPremiumAppPopup = false;
    };
    _router.alerts->offer(ui::langText("TryPremiumApp"), {{"Download", download}, {"Later", decline}},
                          ui::langText("TryPremiumAppTitle"));
}

} // namespace rummy::screens
