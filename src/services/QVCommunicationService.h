#pragma once

#include "model/events/Requests.h"
#include "services/ICommunicationService.h"

namespace rummy::services {

class ConfigurationLoader;
class ILobbySocket;

/// The lobby side's one way to the servers. It loads the configuration, logs in, polls the players count and
/// keeps the lobby session on every connection. Whatever comes back is raised as an `AppHandlerEvent`, and a
/// login that the site has not answered, in transport or with an error page, as
/// `AppServerEvent::HANDLE_LOGIN_ERROR`.
class QVCommunicationService : public ICommunicationService {
public:
    QVCommunicationService();
    ~QVCommunicationService() override;

    /// Ends in `CONFIGURATION_LOADED` or `CONFIGURATION_FAILED`.
    void loadConfig();
    /// Ends in `LOCAL_USER_DATA_LOADED`.
    void loadUserData();
    /// Stops the players poll.
    void cleanUp();

    // The account.

    /// Posts the login again and again until the server answers it. An answer to an earlier login is not
    /// heard.
    void requestLogin(const std::string& user, const std::string& password);
    /// Checks a remembered session, and tries again after each failure until the server answers.
    void checkInitialSession();
    /// Sends nothing while a check is on its way.
    void checkSession();
    /// Ends the check on its way and every try to come.
    void stopSessionCheck();
    void getPlayerWallet();
    void getPlayerProfile();
    void requestLogout();
    void sendRegisterRequest(const model::RegistrationDetails& details);
    /// Without an alias the server chooses one.
    void sendGuestRegisterRequest(const std::optional<std::string>& alias, const std::string& password);
    void sendForgotPwdRequest(const std::string& emailOrUsername);
    void submitReprotProblem(const model::ProblemReport& report);
    void refillPromoChips();
    void addRemoveFavorites(const std::string& hashKey, bool isAdd);
    void initiateFavoritesRequestor();
    void sendTourneyRegisterRequest(const model::TourneyRegistration& request);

    // The lobby connection. Before it exists, and while it is down, these requests are lost.

    /// Opens the connection of the login that has just completed, in place of any earlier login's, so that
    /// nothing the server still says for an earlier account is heard. True when an earlier login of the run
    /// had one.
    bool createLobbySocket();
    /// Ends the connection with its login, without a notice.
    void closeLobbySocket();
    /// A table configuration, or a table's hash key as text.
    void sendJoinRequest(const core::Json& tableConfig);
    void sendWatchRequest(const core::Json& tableConfig);
    void sendSearchAndJoinRequest(const model::DropAndGoRequest& request);
    void getPlayerTables();
    void getPlayerState(const model::TourneyRound& round);
    void sendAppReady();
    /// These two send nothing unless the session is valid.
    void updateSession();
    void updateSessionAfterLobbyData();

private:
    struct Requestors;

    void onRetire() override;
    void onConfigurationLoaded();
    void startPlayersPoll();
    void postLogin();
    void onLoginPostFailed();
    void onFormReply(const core::Json& reply);
    void onServerDisconnected();
    void onServerReconnected();
    void noteOutage(platform::Seconds gap);

    std::unique_ptr<Requestors> _requestors;
    platform::Owned<ConfigurationLoader> _configurationLoader;
    platform::Owned<platform::EventDispatcher> _userDataLoader;
    platform::Owned<ILobbySocket> _lobbySocket;
    platform::Slot _playersPoll;
    /// The login that awaits its answer.
    std::optional<model::Credentials> _pendingLogin;
    platform::Slot _loginPost;
    platform::Slot _loginResend;
    /// What "client_ready" says as `is_reconnect`.
    bool _isReconFlag = true;
    std::optional<platform::Seconds> _lastDisconnectTime;
    bool _hasHadLobbySocket = false;
};

} // namespace rummy::services
