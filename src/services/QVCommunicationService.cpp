#include "services/QVCommunicationService.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Lib.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppHandlerEvent.h"
#include "model/events/AppServerEvent.h"
#include "platform/Clock.h"
#include "platform/storage/Storage.h"
#include "services/ConfigurationLoader.h"
#include "services/LobbySocket.h"
#include "services/LobbySocketStandalone.h"
#include "services/Settings.h"
#include "services/requestors/AccountRequestors.h"
#include "services/requestors/TournamentRequestors.h"

#include <fmt/format.h>

namespace rummy::services {

using core::GameProps;
using core::Global;
using core::Json;
using core::Log;
using model::AppHandlerEvent;
using model::AppServerEvent;
using model::QVAppModel;
using platform::Seconds;

namespace {

constexpr Seconds LOGIN_RESEND_DELAY = 8s;
/// After a longer outage during a game, the client no longer says that it reconnects.
constexpr Seconds CUT_OFF_TIME = 60s;
constexpr const char* LOGIN_CHANNEL = "mobile_apk";

/// A success in the eyes of both the live and the local service's readers.
Json standaloneLoginReply(const std::string& user) {
    return {{"account_id", 1},
            {"session_id", "standalone"},
            {"username", user},
            {"success_flag", true},
            {"messageName", QVHTTPRequestor::LOGIN}};
}

} // namespace

struct QVCommunicationService::Requestors {
    QVHTTPRequestor http;
    WalletAPIRequestor wallet;
    ProfileAPIRequestor profile;
    RegistrationAPIRequestor registration;
    SessionAPIRequestor session;
    LogoutAPIRequestor logout;
    FavoriteAPIRequestor favorites;
    ReportProbAPIRequestor report;
    RefillPromoChipsAPIRequestor refill;
    TourneyRegisterRequestor tourney;
    ForgotpwdRequestor forgotPassword;
    GuestRegisterAPIRequestor guest;

    auto all() {
        return std::to_array<APIRequestor*>({&wallet, &profile, &registration, &session, &logout, &favorites,
                                             &report, &refill, &tourney, &forgotPassword, &guest});
    }

    /// The others find their address when they are first used.
    auto initialisedAtStart() {
        return std::to_array<RPCRequestor*>({&wallet, &logout, &forgotPassword, &report, &refill, &guest});
    }
};

QVCommunicationService::QVCommunicationService() : _requestors(std::make_unique<Requestors>()) {
    listen(_requestors->http, AppServerEvent::HANDLE_HTTP_RESPONSE,
           [this](const Json& reply) { onFormReply(reply); });
    listen(_requestors->http, AppServerEvent::HANDLE_HTTP_ERROR, [this](bool isLogin) {
        if (isLogin)
            onLoginPostFailed();
    });
    for (APIRequestor* requestor : _requestors->all())
        listen(*requestor, AppServerEvent::HANDLE_API_RESPONSE,
               [this](const Json& reply) { dispatch(AppHandlerEvent::HANDLE_SERVER_MESSAGES, reply); });
}

QVCommunicationService::~QVCommunicationService() = default;

void QVCommunicationService::onRetire() {
    _lobbySocket.reset();
}

void QVCommunicationService::loadConfig() {
    _configurationLoader = platform::makeOwned<ConfigurationLoader>();
    listen(*_configurationLoader, AppHandlerEvent::CONFIGURATION_LOADED, [this] { onConfigurationLoaded(); });
    listen(*_configurationLoader, AppHandlerEvent::CONFIGURATION_FAILED,
           [this] { dispatch(AppHandlerEvent::CONFIGURATION_FAILED); });
}

void QVCommunicationService::onConfigurationLoaded() {
    for (RPCRequestor* requestor : _requestors->initialisedAtStart())
        requestor->initialise();
    startPlayersPoll();
    dispatch(AppHandlerEvent::CONFIGURATION_LOADED);
}

void QVCommunicationService::loadUserData() {
    const auto announce = [this](const core::Xml& data) {
        dispatch(AppHandlerEvent::LOCAL_USER_DATA_LOADED, data);
    };
    _userDataLoader = platform::makeOwned<core::XMLLoadService>(
        platform::Storage::current().storageDirectory() / "userdata.xml");
    listen(*_userDataLoader, core::LoadEvent::XML_LOAD_SUCCESS, announce);
    listen(*_userDataLoader, core::LoadEvent::XML_LOAD_ERROR, [announce] { announce({}); });
}

void QVCommunicationService::startPlayersPoll() {
    const auto poll = [this] {
        _requestors->http.requestServerData(liveAddress("PLAYERS"), {}, QVHTTPRequestor::PLAYERS);
    };
    const int interval =
        core::toInt32(QVAppModel::getInstance().appConfig.at("Services.LIVE.PLAYERS").number("interval"));
    poll();
    _playersPoll = interval > 0 ? every(Seconds(interval), poll) : platform::Handle();
}

void QVCommunicationService::cleanUp() {
    _playersPoll.cancel();
}

void QVCommunicationService::requestLogin(const std::string& user, const std::string& password) {
    QVAppModel::setAlias(user);
    if (GameProps::IS_STANDALONE) {
        Log::LogMessage("Login request sent at :" + core::Lib::secondsSinceStart());
        later([this, user] { onFormReply(standaloneLoginReply(user)); });
        return;
    }
    // What is still on its way for an earlier login goes unheard.
    _pendingLogin = model::Credentials{user, password};
    postLogin();
}

/// One post at a time, so that a slow server does not log the player in twice: the next goes when the time
/// for it has come and the one before has ended without an answer.
void QVCommunicationService::postLogin() {
    Log::LogMessage("Login request sent at :" + core::Lib::secondsSinceStart());
    const auto& [user, password] = *_pendingLogin;
    const QVAppModel& app = QVAppModel::getInstance();
    const std::string url = serviceAddress("LOGIN");
    platform::Form form{{"login", user}, {"passwd", password}};
    if (GameProps::CONNECT_LIVE) {
        form = {{"username", user}, {"password", password}, {"channel", LOGIN_CHANNEL}};
        Log::LogMessage(
            fmt::format("Login to {} username :{} channel :{} postalcode :{} formattedaddress :{}", url, user,
                        LOGIN_CHANNEL, app.geoPostalCode, app.geoAddress));
    }
    form.emplace_back("postalcode", app.geoPostalCode);
    form.emplace_back("formattedaddress", app.geoAddress);
    _loginPost = _requestors->http.requestServerData(url, std::move(form), QVHTTPRequestor::LOGIN);
    _loginResend = after(LOGIN_RESEND_DELAY, [this] {
        if (!_loginPost.isActive())
            postLogin();
    });
}

void QVCommunicationService::onLoginPostFailed() {
    dispatch(AppServerEvent::HANDLE_LOGIN_ERROR);
    if (_pendingLogin && !_loginResend.isActive())
        postLogin();
}

void QVCommunicationService::onFormReply(const Json& reply) {
    if (core::textAt(reply, "messageName") == QVHTTPRequestor::LOGIN) {
        _pendingLogin.reset();
        _loginResend.cancel();
    }
    dispatch(AppHandlerEvent::HANDLE_SERVER_MESSAGES, reply);
}

void QVCommunicationService::checkInitialSession() {
    _requestors->session.checkUntilAnswered();
    initiateFavoritesRequestor();
}

void QVCommunicationService::checkSession() {
    _requestors->session.checkUserSession();
}

void QVCommunicationService::stopSessionCheck() {
    _requestors->session.stop();
}

void QVCommunicationService::getPlayerWallet() {
    _requestors->wallet.checkUserWallet();
}

void QVCommunicationService::getPlayerProfile() {
    _requestors->profile.checkUserProfile();
}

void QVCommunicationService::requestLogout() {
    _requestors->logout.logout();
}

void QVCommunicationService::sendRegisterRequest(const model::RegistrationDetails& details) {
    _requestors->registration.sendRegistrationRequest(details.username, details.password, details.email);
}

void QVCommunicationService::sendGuestRegisterRequest(const std::optional<std::string>& alias,
                                                      const std::string& password) {
    _requestors->guest.requestGuestRegister(alias, password);
}

void QVCommunicationService::sendForgotPwdRequest(const std::string& emailOrUsername) {
    _requestors->forgotPassword.submitEmailOrUsername(emailOrUsername);
}

void QVCommunicationService::submitReprotProblem(const model::ProblemReport& report) {
    _requestors->report.submitReport(report.message, report.type, report.otherData);
}

void QVCommunicationService::refillPromoChips() {
    _requestors->refill.refillPromoChips();
}

void QVCommunicationService::addRemoveFavorites(const std::string& hashKey, bool isAdd) {
    Log::LogMessage(fmt::format("Favorite update sending with hashkey : {} isAdd :{}", hashKey, isAdd));
    _requestors->favorites.updateFavorite(hashKey, isAdd);
}

void QVCommunicationService::initiateFavoritesRequestor() {
    _requestors->favorites.initialise();
}

void QVCommunicationService::sendTourneyRegisterRequest(const model::TourneyRegistration& request) {
    _requestors->tourney.sendRegisterTourneyRequest(request);
}

bool QVCommunicationService::createLobbySocket() {
    if (_lobbySocket)
        Log::LogMessage("createLobbySocket in place of an earlier login's at :" +
                        core::Lib::secondsSinceStart());
    closeLobbySocket();
    if (GameProps::IS_STANDALONE)
        _lobbySocket = platform::makeOwned<LobbySocketStandalone>();
    else
        _lobbySocket = platform::makeOwned<LobbySocket>();

    listen(*_lobbySocket, AppServerEvent::HANDLE_SOCKET_RESPONSE, [this](const Json& message) {
        dispatch(AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE, message);
    });
    listen(*_lobbySocket, AppServerEvent::HANDLE_SOCKET_ERROR,
           [this](const std::string& error) { dispatch(AppHandlerEvent::HANDLE_LOBBY_SOCKET_ERROR, error); });
    listen(*_lobbySocket, AppServerEvent::SERVER_DISCONNECTED, [this] { onServerDisconnected(); });
    listen(*_lobbySocket, AppServerEvent::SERVER_RECONNECTED, [this] { onServerReconnected(); });
    dispatch(AppHandlerEvent::HANDLE_SERVER_CONNECTING);
    _lobbySocket->initialise();
    return std::exchange(_hasHadLobbySocket, true);
}

void QVCommunicationService::closeLobbySocket() {
    _lobbySocket.reset();
    // The next connection starts as the first did.
    _lastDisconnectTime.reset();
    _isReconFlag = true;
}

void QVCommunicationService::onServerDisconnected() {
    _lastDisconnectTime = platform::Clock::current().elapsed();
    dispatch(AppHandlerEvent::HANDLE_SERVER_DISCONNECT);
}

/// Every connection, the first included, is told once, and at once, that the client is ready and whose it is.
void QVCommunicationService::onServerReconnected() {
    if (const std::optional<Seconds> since = std::exchange(_lastDisconnectTime, std::nullopt))
        noteOutage(
            std::chrono::round<std::chrono::milliseconds>(platform::Clock::current().elapsed() - *since));
    updateSessionAfterLobbyData();
    dispatch(AppHandlerEvent::HANDLE_SERVER_RECONNECT);
}

void QVCommunicationService::noteOutage(Seconds gap) {
    Log::LogMessage(fmt::format("Handling Reconnection ----------isGameRunning : {}   timeGap  :{}",
                                Global::isGameRunning, core::numberText(gap.count())));
    // What "client_ready" says from now on.
    _isReconFlag = !Global::isGameRunning || gap <= CUT_OFF_TIME;
}

void QVCommunicationService::sendJoinRequest(const Json& tableConfig) {
    if (_lobbySocket)
        _lobbySocket->openTable(ILobbySocket::OpenAs::Join, tableConfig);
}

void QVCommunicationService::sendWatchRequest(const Json& tableConfig) {
    if (_lobbySocket)
        _lobbySocket->openTable(ILobbySocket::OpenAs::Watch, tableConfig);
}

void QVCommunicationService::sendSearchAndJoinRequest(const model::DropAndGoRequest& request) {
    if (_lobbySocket)
        _lobbySocket->sendSearchAndJoinRequest(request);
}

void QVCommunicationService::getPlayerTables() {
    if (_lobbySocket)
        _lobbySocket->getActiveTables();
}

void QVCommunicationService::getPlayerState(const model::TourneyRound& round) {
    if (_lobbySocket)
        _lobbySocket->getPlayerState(round);
}

void QVCommunicationService::sendAppReady() {
    if (_lobbySocket)
        _lobbySocket->sendAppReady(_isReconFlag, Global::isCompactMode);
}

void QVCommunicationService::updateSession() {
    if (_lobbySocket && QVAppModel::getInstance().isValidSession)
        _lobbySocket->updateSession(QVAppModel::getInstance().sessionId);
}

void QVCommunicationService::updateSessionAfterLobbyData() {
    if (!QVAppModel::getInstance().isValidSession)
        return;
    sendAppReady();
    updateSession();
}

} // namespace rummy::services
