#pragma once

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

/// The router's children that live for the whole run, in the order in which they are first drawn.
struct Views {
    explicit Views(ViewMediator& router);

    AppBGScreen& background;
    AppTitleBar& titleBar;
    LobbyScreen& lobby;
    LoginScreen& login;
    lobby::PlayerTablesComp& myTables;
    lobby::TourneyLobbyComp& tourneyLobby;
    QVReportProbComp& reportProblem;
    lobby::SlideMenuContainer& slideMenu;
    ui::AlertWindow& alert;
    ui::JoinAlertWindow& joinPopup;
    DisconnectionMessageComp& disconnection;
    lobby::UserDetailsComp& account;
    lobby::RegistrationComp& registration;
    lobby::ForgotPasswordComp& forgotPassword;
    AboutUsScreen& aboutUs;
    NetworkStatus& networkStatus;
};

} // namespace rummy::screens
