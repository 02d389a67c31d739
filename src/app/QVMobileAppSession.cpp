#include "app/QVMobileApp.h"

#include "app/RememberedSession.h"
#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/ShellEvent.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "services/FailureTexts.h"
#include "services/LoginTerm.h"
#include "services/QVCommunicationService.h"
#include "ui/alerts/AlertWindow.h"
#include "ui/alerts/WaitingOverlays.h"

#include <fmt/format.h>

namespace rummy::app {

using namespace core;
using namespace model;

namespace {

constexpr auto WALLET_POLL_PERIOD = 60s;
constexpr auto SESSION_POLL_PERIOD = 20s;
/// How long a remembered session may go unanswered before the player is offered the login screen. The checks
/// go on meanwhile.
constexpr auto REMEMBERED_SESSION_PATIENCE = 10s;

constexpr const char* AWAITING_LOCATION = "Validating your location. Please wait...";

/// The login errors after which the app can only be closed; "{}" stands for the skin's name.
const std::map<std::string_view, std::string_view> BLOCKING_ERRORS{
    {"invalid_jurisdiction",
     "Sorry, we have detected that you are trying to login from Telangana. Game play on {} Rummy from this location is restricted due to legal regulations."},
    {"telangana_blocked_player",
     "Your account has been identified from Telangana and hence blocked. Please contact our Support team for more details."},
    {"inactive_blocked_player",
     "Your account has been blocked due to inactivity for more than 1 year. Please contact our Support team for reactivation."},
    {"incomplete_blocked_profile",
     "Your account has been blocked due to Incomplete location details in player profile. Please contact our Support team for reactivation."},
};

LoginVO& loginRecord() {
    return QVMessageModel::getInstance().rummyMessageVO.loginVO;
}

} // namespace

void QVMobileApp::checkInitialSession() {
    _communicator->loadUserData();
}

void QVMobileApp::onLocalDataLoaded(const Xml& file) {
    dispatch(GameUIEvent::REMOVE_UPDATER_MOVIE);
    if (file) {
        // The lobby shows at once, under the notice that the session is being checked. The keyring may be
        // waiting for the player to unlock it, and nothing waits for it.
        prepareLobby();
        RememberedSession::restore(*this, file,
                                   [this] { dispatch(AppControlEvent::REMEMBERED_PASSWORD_RECALLED); });
        checkRememberedSession();
    } else {
        showLoginScreen();
    }
}

void QVMobileApp::checkRememberedSession() {
    _communicator->checkInitialSession();
    _rememberedSessionWait = after(REMEMBERED_SESSION_PATIENCE, [this] { offerLoginScreen(); });
}

/// While the alert shows, a check that gets through still logs the player in.
void QVMobileApp::offerLoginScreen() {
    _serverUnreachableAlert = showAlert(services::CONNECTION_PROBLEM, [this] { giveUpRememberedSession(); });
}

void QVMobileApp::giveUpRememberedSession() {
    if (_hasHandledLogin)
        return;
    endSession();
    showLoginScreen();
}

void QVMobileApp::onSessionResponse() {
    auto& model = QVAppModel::getInstance();
    _rememberedSessionWait.cancel();
    if (_serverUnreachableAlert)
        _serverUnreachableAlert->removeFromParent();
    if (!model.isValidSession) {
        endSession();
    } else if (!_hasHandledLogin) {
        loginRecord() = {.sessionId = model.sessionId,
                         .alias = QVAppModel::alias(),
                         .success = true,
                         .accountId = static_cast<double>(model.accountId)};
        handleLoginDone();
    }
    dispatch(AppControlEvent::HANDLE_SESSION_RESPONSE);
}

void QVMobileApp::onGuestRegistered() {
    const GuestLogin& guest = QVAppModel::getInstance().guestObj;
    if (guest.alias.empty())
        showLoginScreen();
    else
        _communicator->requestLogin(guest.alias, guest.password);
}

void QVMobileApp::handleLoginDone() {
    _hasHandledLogin = true;
    if (loginRecord().success)
        completeLogin();
    else
        refuseLogin(loginRecord().errorCode);
}

void QVMobileApp::completeLogin() {
    // What is still on its way for an earlier login, or from before this one, is not heard from now on.
    services::LoginTerm::begin();
    _hasSessionEnded = false;
    _isLoginAwaitingLocation = false;
    Log::checkForShareObjectLogData();

    const LoginVO& login = loginRecord();
    if (login.profile && !login.profile->status) {
        dispatch(AppUIEvent::SHOW_PROFILE);
    } else if (login.askGeolocation) {
        showAlert("App will auto detect your Geolocation. Press Ok to continue.", [this] {
            dispatch(AppControlEvent::HANDLE_ASKLOCATION_HANDLER);
            checkForLocationService();
        });
    } else if (!login.profile) {
        _communicator->getPlayerProfile();
    }
    initiateWalletUpdate();
    initiateSessionInt();

    const bool hadLobbyConnection = _communicator->createLobbySocket();
    dispatch(AppControlEvent::LOGIN_SUCCESSFUL);
    if (hadLobbyConnection && Global::isIos())
        dispatch(AppControlEvent::HANDLE_LOCATION_MESSAGES, Global::ISALLOWED_INTHIS_LOCATION);
    announceLoginBonus(login.bonusArr);
    stage()->dispatch(ShellEvent::BELLWING_TAGS_DATA, {"alias", login.alias});
    stage()->dispatch(ShellEvent::BELLWING_TAGS_DATA, {"accountID", toInt32(login.accountId)});
}

void QVMobileApp::refuseLogin(const std::string& errorCode) {
    if (const auto blocking = BLOCKING_ERRORS.find(errorCode); blocking != BLOCKING_ERRORS.end()) {
        showAlert(fmt::format(fmt::runtime(blocking->second), toUpper(Global::SKIN_ID)),
                  [] { platform::Device::current().exit(); });
    } else if (errorCode == "geolocation_required") {
        awaitLocation();
    } else {
        dispatch(AppControlEvent::LOGIN_FAILURE);
        showLoginScreen();
        _waitingScreen->destroy();
    }
}

/// The player may give the wait up, and log in again once the place is known.
void QVMobileApp::awaitLocation() {
    _isLoginAwaitingLocation = true;
    _waitingScreen->showWaitingScreen(AWAITING_LOCATION);
    onLoginAwaitingLocation();
    checkForLocationService();
}

void QVMobileApp::announceLoginBonus(const Json& grants) {
    const double amount = numberAt(member(element(grants, 0), "amount"), "Bonus_INR", 0);
    if (amount == 0 || Global::SKIN_ID.empty() || Global::SKIN_ID == "Tewix")
        return;
    showAlert(fmt::format(
        "Your account has been credited with Bonus {}. Login Everyday & get Rs {} (Limited period offer.)",
        fixedText(amount, 2), numberText(amount)));
}

void QVMobileApp::initiateWalletUpdate() {
    if (!GameProps::CONNECT_LIVE || _hasSessionEnded)
        return;
    _walletPoll = after(WALLET_POLL_PERIOD, [this] { initiateWalletUpdate(); });
    _communicator->getPlayerWallet();
}

void QVMobileApp::initiateSessionInt() {
    if (!GameProps::CONNECT_LIVE)
        return;
    _sessionPoll = after(SESSION_POLL_PERIOD, [this] { initiateSessionInt(); });
    _communicator->checkSession();
}

void QVMobileApp::handleLogOut() {
    endSession();
    showLoginScreen();
}

/// Nothing that was asked for this session is heard any more, and no check or poll goes out for it.
void QVMobileApp::endSession() {
    services::LoginTerm::begin();
    _hasSessionEnded = true;
    QVAppModel::getInstance().isValidSession = false;
    _walletPoll.cancel();
    _sessionPoll.cancel();
    _communicator->stopSessionCheck();
    _communicator->closeLobbySocket();
}

} // namespace rummy::app
