#pragma once

#include "screens/router/Topic.h"

namespace rummy::screens {

/// Takes the player from the login screen to the lobby, and back when they log out or the session ends.
class SessionFlow : public Topic {
public:
    explicit SessionFlow(Router& router);

    void showLoginScreen();
    /// Without a message, the server has refused the login.
    void showLoginFailure(const std::string& message = {});
    /// Asks first.
    void requestLogOut();
    void handleLogOutConfirm();
    /// The menu, the pop-ups and the tournament panel.
    void closeLobbyWindows();

private:
    void onLoginSuccess();
    void onValidSession();
    void onSessionEnded();
    void closeWindows();
    void showPremiumAppPopUP();
    /// The lobby is built ahead of a login, so that it shows as soon as the server lets the player in.
    void prepareLobby();

    platform::Slot _lobbyPreparation;
};

} // namespace rummy::screens
