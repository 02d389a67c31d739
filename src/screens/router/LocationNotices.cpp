#include "screens/router/LocationNotices.h"

#include "core/Global.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "model/events/AppControlEvent.h"
#include "screens/router/Router.h"
#include "screens/views/LoginScreen.h"

namespace rummy::screens {

using core::Global;
using model::AppControlEvent;

namespace {

constexpr const char* TURN_ON_LOCATION = "To Continue, Please turn on location service in your device.";

const model::LoginVO& lastLogin() {
    return model::QVMessageModel::getInstance().rummyMessageVO.loginVO;
}

bool isLoggedIn() {
    return lastLogin().success && model::QVAppModel::getInstance().isValidSession;
}

} // namespace

LocationNotices::LocationNotices(Router& router) : Topic(router) {
    listen(_context, AppControlEvent::HANDLE_ASKLOCATION_HANDLER, [this] { createNotice(); });
    listen(_context, AppControlEvent::LOGIN_SUCCESSFUL, [this] { showNotice(); });
    listen(_context, AppControlEvent::HANDLE_GEO_STATUS_HANDLER, [this] { onGeoStatusHandler(); });
    listen(_context, AppControlEvent::HANDLE_LOCATION_MESSAGES,
           [this](bool isAllowed) { onLocationMessages(isAllowed); });
    listen(_context, AppControlEvent::LOCATION_CHECK_ENDED, [this] { onCheckEnded(); });
}

void LocationNotices::createNotice() {
    if (_locationBlockerComp)
        return;
    _locationBlockerComp = _mediator.add<lobby::LocationBlockerComp>();
    _locationBlockerComp->setVisible(false);
    _locationBlockerComp->showInfo();
}

void LocationNotices::showNotice() {
    if (_locationBlockerComp)
        _locationBlockerComp->setVisible(true);
}

void LocationNotices::removeNotice() {
    if (_locationBlockerComp)
        _locationBlockerComp->removeFromParent();
}

void LocationNotices::onGeoStatusHandler() {
    if (Global::IS_GEOLOCATION_MUTED)
        return;
    _router.alerts->hide();
    createNotice();
    showNotice();
}

void LocationNotices::onLocationMessages(bool isAllowed) {
    removeNotice();
    // A slow first fix has raised that alert, whose only button logs out.
    if (isAllowed)
        _router.alerts->withdraw(TURN_ON_LOCATION);
    if (isAllowed || (!Global::IS_GEOLOCATION_MUTED && !isLoggedIn()))
        return;
    if (Global::IS_GEOLOCATION_MUTED || !Global::IS_IN_BLOCKED_STATE)
        askForLocationService();
    else
        showQuit(
            "Your Geo-location has been detected in Telangana. Currently we don't allow Game play from this "
            "location due to legal regulations.");
}

void LocationNotices::onCheckEnded() {
    removeNotice();
    // The server refused the login for want of a location, so the player may now try again.
    if (_views.login.isInView && lastLogin().errorCode == "geolocation_required") {
        _views.login.addElements();
        _views.login.enableLogin();
    }
}

void LocationNotices::askForLocationService() {
    showQuit(TURN_ON_LOCATION);
}

void LocationNotices::showQuit(const std::string& text) {
    if (Global::ISALLOWED_INTHIS_LOCATION)
        return;
    if (!isLoggedIn())
        _views.login.enableLogin();
    _router.alerts->show(text, {{"Close", [this] { _router.session->handleLogOutConfirm(); }}});
}

} // namespace rummy::screens
