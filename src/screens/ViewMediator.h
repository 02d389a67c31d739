#pragma once

#include "ui/QVSprite.h"

namespace rummy::screens {

struct Router;

/// Stands between the app controller and every screen. It builds the screens, answers the controller's events
/// with them, and lets their requests climb to the controller. Each topic is a class in `router/`.
class ViewMediator : public ui::QVSprite {
public:
    /// `context` is the app controller, which raises its control events on itself.
    explicit ViewMediator(platform::EventDispatcher& context);
    ~ViewMediator() override;

    /// To be called once, on the display and with all assets loaded. Until then every call does nothing.
    void createView();

    void showLoginScreen();
    /// Builds the lobby's lists now, which otherwise wait until the lobby is first to be seen.
    void prepareLobby();
    /// The login request did not reach the server.
    void networkErrorWhileLoging();
    void enableLoginElements();
    std::size_t getOpenedGamesCount() const;
    /// A table, rather than the lobby, is in front of the player.
    bool isTableInView() const;

    void onOrientationStart();
    void onOrientationEnd();
    /// `QVAppModel::isConnected` has changed.
    void handleConnectionStatusChange();

    /// The player cannot close it.
    void showNetConnectionAlert(const std::string& text);
    void showExitAppAlert();

private:
    void onRetire() override;

    platform::EventDispatcher& _context;
    ui::Owned<Router> _router;
};

} // namespace rummy::screens
