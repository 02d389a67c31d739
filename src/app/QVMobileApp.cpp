#include "app/QVMobileApp.h"

#include "app/QVMessageHandler.h"
#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Guarded.h"
#include "core/ShellEvent.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppGameEvent.h"
#include "model/events/AppHandlerEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/Stage.h"
#include "services/QVCommunicationService.h"
#include "ui/alerts/AlertWindow.h"
#include "ui/alerts/WaitingOverlays.h"
#include "ui/assets/QVAssetCreator.h"

namespace rummy::app {

using namespace core;
using namespace model;
using platform::makeOwned;

QVMobileApp::QVMobileApp() : _locationCheck(makeOwned<LocationCheck>(*this)) {
    listen(*this, AppControlEvent::LOCATION_CHECK_ENDED, [this] {
        if (std::exchange(_isLoginAwaitingLocation, false))
            hideWaitingScreen();
    });
    // A wait for the place that the player gave up must not take a later wait with it.
    listen(*this, AppUIEvent::WAITING_CLOSED, [this] { _isLoginAwaitingLocation = false; });
}

QVMobileApp::~QVMobileApp() = default;

void QVMobileApp::onAddedToStage() {
    if (!_communicator)
        checkGameToCreate();
}

void QVMobileApp::onRetire() {
    _locationCheck.reset();
    _assetCreator.reset();
    _msgHandler.reset();
    _communicator.reset();
}

void QVMobileApp::createCommunicator() {
    GameProps::locateSkin();
    _communicator = makeOwned<services::QVCommunicationService>();
    listen(*_communicator, AppHandlerEvent::CONFIGURATION_LOADED, [this] { onAppConfigLoaded(); });
    listen(*_communicator, AppHandlerEvent::CONFIGURATION_FAILED, [this] { showStartupFailure(); });
    listen(*_communicator, AppHandlerEvent::LOCAL_USER_DATA_LOADED,
           [this](const Xml& file) { onLocalDataLoaded(file); });
    _msgHandler = makeOwned<QVMessageHandler>(*_communicator);
    listenToHandler();
    _communicator->loadConfig();
}

void QVMobileApp::onAppConfigLoaded() {
    auto& model = QVAppModel::getInstance();
    _msgHandler->storeStaticLobbyData();
    GameProps::IS_STANDALONE = model.appConfig.child("Game").flag("isStandalone");
    GameProps::CONNECT_LIVE = model.appConfig.child("Game").flag("connectLive");
    model.setInitialVars();

    _assetCreator = makeOwned<ui::QVAssetCreator>();
    listen(*_assetCreator, AppGameEvent::ASSETS_FAILED, [this] { showStartupFailure(); });
    listen(*_assetCreator, AppGameEvent::ALL_ASSETS_CREATED, [this] {
        if (!guarded("QVMobileApp", "initializeApp", [this] { initializeApp(); }))
            showStartupFailure();
    });
    _assetCreator->createAssets();
}

void QVMobileApp::showStartupFailure() {
    for (const auto& child : children())
        child->setVisible(false);
    // Neither the sprite sheet nor the language texts can be counted on here.
    constexpr double MARGIN = 40;
    addChild(
        getLabel({.fontName = "lightFont",
                  .fontSize = 28,
                  .fontColor = ui::ThemeProps::WHITE_COLOR,
                  .width = Global::fullWidth() - 2 * MARGIN,
                  .height = Global::fullHeight(),
                  .text = "The game files could not be loaded.\n\nPlease start the app again. If this keeps "
                          "happening, reinstall it.",
                  .x = MARGIN}));
    dispatch(GameUIEvent::REMOVE_UPDATER_MOVIE);
    // The launcher then installs the packaged files again, since the stored ones may be what is damaged.
    stage()->dispatch(ShellEvent::GAME_FILES_FAILED);
}

void QVMobileApp::showTableWaitingScreen() {
    _waitingScreen->showWaitingScreen("Please wait.. getting table information");
}

void QVMobileApp::hideWaitingScreen() {
    _waitingScreen->setVisible(false);
}

void QVMobileApp::showMessageWaitingScreen() {
    _messageWaitingScreen->showWaitingScreen(QVAppModel::getInstance().langText("MessageWaitingText"));
    updateMessageWaitingHold();
}

void QVMobileApp::onMoveAwaited() {
    // The lobby's notice that stands is not begun anew, which would take its band away for a second.
    const bool isLobbyNoticeUp = _isLobbyLost && !_isAwaitingMove && _messageWaitingScreen->isVisible();
    _isAwaitingMove = true;
    if (isLobbyNoticeUp)
        updateMessageWaitingHold();
    else
        showMessageWaitingScreen();
}

/// Also raised whenever a table hears anything or goes, and under the notice of a lost network. The lobby's
/// notice stays while its connection is down, unless the network's notice speaks for it.
void QVMobileApp::onMoveAnswered() {
    _isAwaitingMove = false;
    if (_isLobbyLost && QVAppModel::getInstance().isConnected && _messageWaitingScreen->isVisible())
        updateMessageWaitingHold();
    else
        _messageWaitingScreen->destroy();
}

/// Every failed attempt to connect again reports the loss again.
void QVMobileApp::onLobbyLost() {
    if (std::exchange(_isLobbyLost, true) && _messageWaitingScreen->isVisible())
        updateMessageWaitingHold();
    else
        showMessageWaitingScreen();
}

void QVMobileApp::hideMessageWaitingScreen() {
    _isAwaitingMove = _isLobbyLost = false;
    _messageWaitingScreen->destroy();
}

/// A table whose own connection is live is the player's to play, whatever the lobby's: missed turns drop a
/// player. A lost table connection has a notice of its own, which holds the table.
void QVMobileApp::updateMessageWaitingHold() {
    if (_messageWaitingScreen)
        _messageWaitingScreen->holdTouches(_isAwaitingMove || !isTableInView());
}

ui::AlertWindow& QVMobileApp::showAlert(const std::string& text, platform::Callback onOk) {
    auto& alert = add<ui::AlertWindow>();
    const auto close = [&alert, onOk] {
        alert.later([&alert] { alert.removeFromParent(); });
        if (onOk)
            onOk();
    };
    alert.update(text, {{"ok", close}});
    alert.show();
    return alert;
}

} // namespace rummy::app
