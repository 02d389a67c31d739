#pragma once

#include "app/QVMobileApp.h"

namespace rummy::screens {
class ViewMediator;
}

namespace rummy::app {

/// The app controller's own side: it owns the screen router, turns the canvas and talks to the launcher.
class RummyGameSingle final : public QVMobileApp {
public:
    void onNetworkChange(bool isAvailable);
    void onOrientationStart();
    void onOrientationEnd();

private:
    void checkGameToCreate() override;
    void initializeApp() override;
    void showLoginScreen() override;
    void prepareLobby() override;
    void onLoginFailure() override;
    void onLoginAwaitingLocation() override;
    bool isTableInView() const override;

    void createView();
    void listenForLauncher();
    void checkForUpdateXml();
    void showExitAppAlertAtNoTable();
    void onMenuOrientation(bool toLandscape);
    void updateDimensions(double width, double height);
    void layOutScreens();

    screens::ViewMediator* _view = nullptr;
    /// The router exists from the start, but can show nothing until the assets have loaded.
    bool _hasScreens = false;
    /// The launcher has stored newer game files, and the player is to be asked to relaunch.
    bool _isRelaunchDue = false;
};

} // namespace rummy::app
