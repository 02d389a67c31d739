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
constexpr const char* IN_BLOCKED_STATE =
    "Your Geo-location has been detected in Telangana. Currently we don't allow Game play from this "
    "location due to legal regulations.";

const model::LoginVO& lastLogin() {
    return model::QVMessageModel::getInstance().rummyMessageVO.loginVO;
}

bool isLoggedIn() {
    return lastLogin().success && model::QVAppModel::getInstance().isValidSession;
}

const char* refusalText() {
    return Global::IS_IN_BLOCKED_STATE && !Global::IS_GEOLOCATION_MUTED ? IN_BLOCKED_STATE : TURN_ON_LOCATION;
}

} // namespace

LocationNotices::LocationNotices(Router& router) : Topic(router) {
    listen(_context, AppControlEvent::HANDLE_ASKLOCATION_HANDLER, [this] { onLocationSearch(); });
    listen(_context, AppControlEvent::LOGIN_SUCCESSFUL, [this] {
        showNotice();
        repeatRefusal();
    });
    listen(_context, AppControlEvent::HANDLE_GEO_STATUS_HANDLER, [this] { onGeoStatusHandler(); });
    listen(_context, AppControlEvent::HANDLE_LOCATION_MESSAGES,
           [this](bool isAllowed) { onLocationMessages(isAllowed); });
    listen(_context, AppControlEvent::LOCATION_CHECK_ENDED, [this] { onCheckEnded(); });
}

void LocationNotices::onLocationSearch() {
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
    onLocationSearch();
    showNotice();
}

void LocationNotices::onLocationMessages(bool isAllowed) {
    removeNotice();
    // A slow first fix or an earlier check may have raised the alert, whose only button logs out.
    if (isAllowed)
        withdrawQuit();
    else if (Global::IS_GEOLOCATION_MUTED || isLoggedIn())
        showQuit(refusalText());
}

void LocationNotices::onCheckEnded() {
    removeNotice();
    repeatRefusal();
    // The server refused the login for want of a location, so the player may now try again.
    if (_views.login.isInView && lastLogin().errorCode == "geolocation_required") {
        _views.login.addElements();
        _views.login.enableLogin();
    }
}

void LocationNotices::onLoginScreenShown() {
    withdrawQuit();
    if (Global::IS_GEOLOCATION_MUTED)
        showQuit(TURN_ON_LOCATION);
}

/// What a check has found holds whether it ended before the login or after it.
void LocationNotices::repeatRefusal() {
    if (isLoggedIn() && (Global::IS_IN_BLOCKED_STATE || Global::IS_GEOLOCATION_MUTED))
        showQuit(refusalText());
}

void LocationNotices::showQuit(const std::string& text) {
    if (Global::ISALLOWED_INTHIS_LOCATION)
        return;
    if (!isLoggedIn())
        _views.login.enableLogin();
    const auto logOut = [this, text] {
        _router.session->handleLogOutConfirm();
        // The lobby stays barred until the logout has been answered, which it may never be.
        later([this, text] {
            if (isLoggedIn())
                showQuit(text);
        });
    };
    _router.alerts->insist(text, {{"Close", logOut}});
}

void LocationNotices::withdrawQuit() {
    _router.alerts->withdraw(TURN_ON_LOCATION);
    _router.alerts->withdraw(IN_BLOCKED_STATE);
}

} // namespace rummy::screens
