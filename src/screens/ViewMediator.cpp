/*
 * Passes the app controller's calls on to the router, which holds the screens and the topic
 * objects. The router exists only from createView to onRetire; outside that span the calls have no
 * effect and the queries answer zero or false.
 */
#include "screens/ViewMediator.h"

#include "platform/device/Device.h"
#include "screens/router/Router.h"
#include "screens/views/LobbyScreen.h"
#include "screens/views/LoginScreen.h"
#include "services/FailureTexts.h"

namespace rummy::screens {

ViewMediator::ViewMediator(platform::EventDispatcher& context) : _context(context) {}

ViewMediator::~ViewMediator() = default;

void ViewMediator::onRetire() {
    _router.reset();
}

void ViewMediator::createView() {
    // The pointer is set once Router's constructor has returned, so a call that comes back in the
    // meantime still finds none.
    _router = ui::makeOwned<Router>(*this, _context);
}

void ViewMediator::showLoginScreen() {
    if (_router)
        _router->session->showLoginScreen();
}

void ViewMediator::prepareLobby() {
    if (_router)
        _router->views.lobby.buildLists();
}

void ViewMediator::networkErrorWhileLoging() {
    if (_router)
        _router->session->showLoginFailure(services::CONNECTION_PROBLEM);
}

// Leaves the login alone while any table is open or the login is not in view.
void ViewMediator::enableLoginElements() {
    if (_router && getOpenedGamesCount() == 0 && _router->views.login.isInView)
        _router->views.login.enableLogin();
}

std::size_t ViewMediator::getOpenedGamesCount() const {
    return _router ? _router->tables->count() : 0;
}

bool ViewMediator::isTableInView() const {
    return _router && _router->tables->isInView();
}

void ViewMediator::onOrientationStart() {
    if (_router && _router->views.login.isInView)
        _router->views.login.clearElements();
}

void ViewMediator::onOrientationEnd() {
    if (_router && _router->views.login.isInView)
        _router->views.login.addElements();
}

void ViewMediator::handleConnectionStatusChange() {
    if (_router)
        _router->connection->handleConnectionStatusChange();
}

// Has ordinary weight, so it is dropped while an insisted alert is showing.
void ViewMediator::showNetConnectionAlert(const std::string& text) {
    if (_router)
        _router->alerts->show(text);
}

// Insisted on, so that no ordinary message can replace it before the player presses Ok, which
// exits the app.
void ViewMediator::showExitAppAlert() {
    if (_router)
        _router->alerts->insist("Updates Available, Please relaunch the application",
                                {{"Ok", [] { platform::Device::current().exit(); }}}, "Information");
}

} // namespace rummy::screens
