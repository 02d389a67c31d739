#pragma once

#include "app/LocationCheck.h"
#include "model/events/Requests.h"
#include "ui/QVSprite.h"

namespace rummy::services {
class QVCommunicationService;
}

namespace rummy::ui {
class AlertWindow;
class QVAssetCreator;
class QVMessageWaitingComp;
class QVWaitingComp;
} // namespace rummy::ui

namespace rummy::app {

class QVMessageHandler;

/// The mechanics of the app controller: it owns the services, turns the views' requests into calls, raises
/// what comes back as control events on itself, and keeps the login session.
class QVMobileApp : public ui::QVSprite {
public:
    QVMobileApp();
    ~QVMobileApp() override;

protected:
    /// The controller is on the stage: builds the view side, and calls `createCommunicator`.
    virtual void checkGameToCreate() = 0;
    /// The configuration and the assets have loaded: builds the overlays and the screens.
    virtual void initializeApp() = 0;
    virtual void showLoginScreen() = 0;
    /// The lobby is about to show without the login screen over it.
    virtual void prepareLobby() = 0;
    /// The login did not reach the server.
    virtual void onLoginFailure() = 0;
    /// The server wants the place before it takes the login, and the waiting overlay says so instead of the
    /// login screen.
    virtual void onLoginAwaitingLocation() = 0;
    /// A table, rather than the lobby, is in front of the player.
    virtual bool isTableInView() const = 0;

    /// Starts the chain that ends in `initializeApp`.
    void createCommunicator();
    services::QVCommunicationService& communicator() { return *_communicator; }
    void listenForRequests(platform::EventDispatcher& router);
    /// Logs in from the remembered session, or shows the login screen.
    void checkInitialSession();
    void checkForLocationService() { _locationCheck->checkForLocationService(); }

    void hideWaitingScreen();
    /// Ends every wait that the message-waiting overlay shows.
    void hideMessageWaitingScreen();
    /// Whether the message-waiting overlay takes the touches follows what it waits for and what is in view.
    void updateMessageWaitingHold();

    ui::QVWaitingComp* _waitingScreen = nullptr;
    ui::QVMessageWaitingComp* _messageWaitingScreen = nullptr;

private:
    // Start-up and overlays: QVMobileApp.cpp.
    void onAddedToStage() final;
    void onRetire() final;
    void onAppConfigLoaded();
    void showStartupFailure();
    void showTableWaitingScreen();
    void showMessageWaitingScreen();
    void onMoveAwaited();
    void onMoveAnswered();
    void onLobbyLost();
    ui::AlertWindow& showAlert(const std::string& text, platform::Callback onOk = {});

    // Requests, and the relay of what comes back: QVMobileAppRelay.cpp.
    void listenForAccountRequests(platform::EventDispatcher& router);
    void listenForTableRequests(platform::EventDispatcher& router);
    void onFavoritesAddClicked(const std::string& key);
    void openPlayerTable(const model::RunningTable& table);
    void listenToHandler();
    void onServerMessages(const core::Json& reply);
    void onTourneyAnswer(core::Json reply);
    void onLobbySocketMessage(const core::Json& notice);

    // The login session: QVMobileAppSession.cpp.
    void onLocalDataLoaded(const core::Xml& file);
    void checkRememberedSession();
    void offerLoginScreen();
    void giveUpRememberedSession();
    void onSessionResponse();
    void onGuestRegistered();
    void handleLoginDone();
    void completeLogin();
    void refuseLogin(const std::string& errorCode);
    void awaitLocation();
    void announceLoginBonus(const core::Json& grants);
    void initiateWalletUpdate();
    void initiateSessionInt();
    void handleLogOut();
    void endSession();

    platform::Owned<services::QVCommunicationService> _communicator;
    platform::Owned<QVMessageHandler> _msgHandler;
    platform::Owned<ui::QVAssetCreator> _assetCreator;
    platform::Owned<LocationCheck> _locationCheck;

    /// The last login that was started from the login screen.
    model::Credentials _typedLogin;
    /// Only before that can a remembered session log the player in.
    bool _hasHandledLogin = false;
    /// The player has logged out or the server has ended the session, and nobody has logged in since.
    bool _hasSessionEnded = false;
    platform::Slot _walletPoll;
    platform::Slot _sessionPoll;
    /// Until the remembered session has been answered.
    platform::Slot _rememberedSessionWait;
    platform::Ref<ui::AlertWindow> _serverUnreachableAlert;
    /// The server wants the place before it takes the login.
    bool _isLoginAwaitingLocation = false;
    /// A table waits for the server's answer to a move, behind the message-waiting overlay.
    bool _isAwaitingMove = false;
    /// The lobby connection is down, and the message-waiting overlay says so until it is back.
    bool _isLobbyLost = false;
};

} // namespace rummy::app
