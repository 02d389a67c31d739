#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rummy::ui {
class AlertWindow;
class JoinAlertWindow;
} // namespace rummy::ui

namespace rummy::lobby {
class ForgotPasswordComp;
class PlayerTablesComp;
class RegistrationComp;
class SlideMenuContainer;
class TourneyLobbyComp;
class UserDetailsComp;
} // namespace rummy::lobby

namespace rummy::screens {

class AboutUsScreen;
class AppBGScreen;
class AppTitleBar;
class DisconnectionMessageComp;
class LobbyScreen;
class LoginScreen;
class NetworkStatus;
class QVReportProbComp;
class ViewMediator;

/// A window that the player may never open, built when it is first wanted rather than at the start, in the
/// place among the others that it would have had.
template <class View>
class Later {
public:
    explicit Later(std::function<View&()> build) : _build(std::move(build)) {}

    View& operator*() const {
        if (!_view) {
            _view = &_build();
            for (const auto& prepare : std::exchange(_preparations, {}))
                prepare(*_view);
        }
        return *_view;
    }
    View* operator->() const { return &**this; }
    /// Null until it is built.
    View* ifBuilt() const { return _view; }
    /// Done as soon as it is built, or at once if it is.
    void whenBuilt(std::function<void(View&)> prepare) const {
        if (_view)
            prepare(*_view);
        else
            _preparations.push_back(std::move(prepare));
    }

private:
    std::function<View&()> _build;
    mutable View* _view = nullptr;
    mutable std::vector<std::function<void(View&)>> _preparations;
};

/// The router's children that live for the whole run, in the order in which they are first drawn.
struct Views {
    explicit Views(ViewMediator& router);

    AppBGScreen& background;
    AppTitleBar& titleBar;
    LobbyScreen& lobby;
    LoginScreen& login;
    lobby::PlayerTablesComp& myTables;
    Later<lobby::TourneyLobbyComp> tourneyLobby;
    Later<QVReportProbComp> reportProblem;
    lobby::SlideMenuContainer& slideMenu;
    Later<ui::AlertWindow> alert;
    Later<ui::JoinAlertWindow> joinPopup;
    Later<DisconnectionMessageComp> disconnection;
    lobby::UserDetailsComp& account;
    Later<lobby::RegistrationComp> registration;
    Later<lobby::ForgotPasswordComp> forgotPassword;
    Later<AboutUsScreen> aboutUs;
    NetworkStatus& networkStatus;
};

} // namespace rummy::screens
