/*
 * Builds the screen router and the communicator first, and the overlays and screens later, when
 * initializeApp runs. Until then _hasScreens holds back layout, turns and relaunch notices,
 * because the overlays don't exist yet. A turn asked for by the router rotates this object, swaps
 * the canvas sides and then has the screens laid out again.
 */
#include "app/RummyGameSingle.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/ShellEvent.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/Stage.h"
#include "screens/ViewMediator.h"
#include "services/QVCommunicationService.h"
#include "ui/QVRummySoundManager.h"
#include "ui/alerts/WaitingOverlays.h"
#include "ui/assets/QVAssetModel.h"

namespace rummy::app {

using namespace core;
using namespace model;

namespace {

constexpr int CANVAS_SHORT_SIDE = 640;
constexpr int CANVAS_LONG_SIDE = 960;

} // namespace

// The router has to exist before listenForLauncher, which listens on it. The closing
// updateDimensions records the orientation and canvas size, and lays nothing out while there are
// no screens.
void RummyGameSingle::checkGameToCreate() {
    setScale(Global::SCALE_FACTOR);
    createView();
    Log::LogMessage("DEV " + Global::APP_FOR);
    createCommunicator();
    listenForLauncher();
    updateDimensions(stage()->screenWidth(), stage()->screenHeight());
}

void RummyGameSingle::createView() {
    ui::AppAssetModel::createFonts();
    Global::setDefaultVars();
    _view = &add<screens::ViewMediator>(*this);
    listenForRequests(*_view);
    // The router asks for it whenever it shows a table or the lobby, and has done so once the request
    // returns.
    listen(*_view, AppUIEvent::MENU_ORIENTATION_CLICKED, [this](bool toLandscape) {
        onMenuOrientation(toLandscape);
        later([this] { updateMessageWaitingHold(); });
    });
    listen(*_view, AppUIEvent::HANDLE_COMPACT_VIEW, [this] {
        communicator().sendAppReady();
        _view->dispatch(AppUIEvent::ORIENTATION_CHANGE);
    });
    ui::QVRummySoundManager::getInstance().isMusicOn = true;
}

void RummyGameSingle::listenForLauncher() {
    listen(*this, GameUIEvent::REMOVE_UPDATER_MOVIE,
           [this] { stage()->dispatch(ShellEvent::REMOVE_UPDATER_MOVIE); });
    listen(*_view, AppUIEvent::NAVIGATE_TO_PREMIUM_APK_PATH,
           [this] { stage()->dispatch(ShellEvent::NAVIGATE_TO_PREMIUM_APK_PATH); });
    listen(*_view, AppUIEvent::CHECK_UPDATELISTXML, [this] { checkForUpdateXml(); });
    listen(*stage(), ShellEvent::SHOW_EXIT_APP_ALERT, [this] {
        // A notice that comes before the screens exist is dropped. One that comes at a table stays
        // due, and is tried again each time the message waiting screen is hidden.
        _isRelaunchDue = _hasScreens;
        showExitAppAlertAtNoTable();
    });
    // Raised, among others, whenever a table screen has gone.
    listen(*this, AppUIEvent::HIDE_MESSAGE_WAITING_SCREEN, [this] {
        if (_isRelaunchDue)
            later([this] { showExitAppAlertAtNoTable(); });
    });
}

void RummyGameSingle::showExitAppAlertAtNoTable() {
    // Its only button ends the app, which must never happen at a table.
    if (!_isRelaunchDue || _view->getOpenedGamesCount() > 0)
        return;
    // Cleared before the alert shows, so that a later hide event doesn't bring up a second one.
    _isRelaunchDue = false;
    _view->showExitAppAlert();
}

void RummyGameSingle::checkForUpdateXml() {
    // Reads and clears the flag in one step, so repeated requests reach the launcher once for each
    // time it is set.
    if (!std::exchange(Global::checkForUpdates, false))
        return;
    Log::LogMessage("check for update calling from rummy game single =======================");
    stage()->dispatch(ShellEvent::CHECK_FOR_UPDATE_XML);
}

void RummyGameSingle::initializeApp() {
    _waitingScreen = &add<ui::QVWaitingComp>();
    listen(*_waitingScreen, AppUIEvent::WAITING_CLOSED, [this] { _view->enableLoginElements(); });
    _messageWaitingScreen = &add<ui::QVMessageWaitingComp>();
    _view->createView();
    // Set only when both overlays and the screens are there, since layOutScreens uses them without
    // checking.
    _hasScreens = true;
    // A connection lost before this point was only noted in the model, so the router is told of it
    // now.
    if (!QVAppModel::getInstance().isConnected)
        _view->handleConnectionStatusChange();
    // Comes after the screens are built, because its outcome shows either the lobby or the login
    // screen.
    checkInitialSession();
    checkForLocationService();
}

void RummyGameSingle::showLoginScreen() {
    _view->showLoginScreen();
}

void RummyGameSingle::prepareLobby() {
    _view->prepareLobby();
}

void RummyGameSingle::onLoginFailure() {
    _view->networkErrorWhileLoging();
}

/// Under the overlay, whose Cancel leaves the login screen as it is now.
void RummyGameSingle::onLoginAwaitingLocation() {
    _view->enableLoginElements();
}

bool RummyGameSingle::isTableInView() const {
    return _view->isTableInView();
}

void RummyGameSingle::onNetworkChange(bool isAvailable) {
    // Recorded even without screens, so that initializeApp can catch up. With screens, both
    // overlays are hidden whether the connection came or went.
    QVAppModel::getInstance().isConnected = isAvailable;
    if (!_hasScreens)
        return;
    _view->handleConnectionStatusChange();
    hideWaitingScreen();
    hideMessageWaitingScreen();
}

void RummyGameSingle::onOrientationStart() {
    if (_hasScreens)
        _view->onOrientationStart();
}

void RummyGameSingle::onOrientationEnd() {
    if (_hasScreens)
        _view->onOrientationEnd();
}

void RummyGameSingle::onMenuOrientation(bool toLandscape) {
    bool& isInPortrait = QVAppModel::getInstance().isInPotrait;
    // The two flags are equal exactly when a turn is due: portrait is true and landscape is
    // wanted, or the reverse. Letting a repeated request through would swap the adjust values
    // back.
    if (toLandscape != isInPortrait)
        return;
    isInPortrait = !toLandscape;
    std::swap(Global::X_ADJUST_VALUE, Global::Y_ADJUST_VALUE);

    const double width = stage()->screenWidth();
    const double height = stage()->screenHeight();
    // Turning by 90 degrees about the top left corner puts the content left of the screen, so it
    // is moved right by the screen's width. On a 1080x1920 screen x becomes 1080, and the sides
    // are passed on as 1920x1080, which gives a 960x640 canvas.
    setRotation(toLandscape ? deg2rad(90) : 0);
    setX(toLandscape ? width : 0);
    updateDimensions(toLandscape ? height : width, toLandscape ? width : height);
}

void RummyGameSingle::updateDimensions(double width, double height) {
    // A square screen counts as portrait.
    const bool isLandscape = width > height;
    GameProps::APP_ORIENTATION =
        isLandscape ? GameProps::ORIENTATION_LANDSCAPE : GameProps::ORIENTATION_PORTRAIT;
    Global::APP_WIDTH = isLandscape ? CANVAS_LONG_SIDE : CANVAS_SHORT_SIDE;
    Global::APP_HEIGHT = isLandscape ? CANVAS_SHORT_SIDE : CANVAS_LONG_SIDE;
    if (_hasScreens)
        layOutScreens();
}

// To be called only once _hasScreens is set, and after the new canvas size is in the globals.
void RummyGameSingle::layOutScreens() {
    _waitingScreen->onOrientationChange();
    _messageWaitingScreen->onOrientationChange();
    _view->dispatch(AppUIEvent::ORIENTATION_CHANGE);
}

} // namespace rummy::app
