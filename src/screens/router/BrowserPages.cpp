#include "screens/router/BrowserPages.h"

#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/net/Encoding.h"
#include "screens/router/Router.h"
#include "ui/Layout.h"

#include <fmt/format.h>

namespace rummy::screens {

using core::Log;
using model::AppUIEvent;
using model::QVAppModel;

namespace {

std::string configuredAddress(std::string_view page) {
    return QVAppModel::getInstance().appConfig.at("Services.LIVE").child(page).text();
}

} // namespace

BrowserPages::BrowserPages(Router& router) : Topic(router) {
    listen(_mediator, AppUIEvent::SHOW_CASHIER, [this] { showCashier(); });
    listen(_context, AppUIEvent::SHOW_PROFILE, [this] { showProfile(); });
    listen(_context, model::AppControlEvent::HANDLE_USER_PROFILE, [this] { onUserProfile(); });
    listen(_mediator, model::GameUIEvent::WEB_BROWSER_CLOSED,
           [this](bool wasProfilePage) { onWebBrowserClosed(wasProfilePage); });
}

void BrowserPages::showCashier() {
    openURL(configuredAddress("CASHER"), false);
}

void BrowserPages::showProfile() {
    const std::string address = configuredAddress("PROFILE");
    Log::LogMessage(fmt::format("mod.isGuestUser() =={}", QVAppModel::isGuestUser()));
    Log::LogMessage("mod.appConfig.Services.LIVE.PROFILE ==" + address);
    openURL(address, true);
}

void BrowserPages::openURL(const std::string& address, bool isProfilePage) {
    if (QVAppModel::isGuestUser()) {
        _router.alerts->show(ui::langText("GuestCashierMessage"), {{"Close"}});
        return;
    }
    close();
    Log::LogMessage("openURL :: ViewMediator ==" + address);
    const std::string sessionId = platform::escapeForAddress(QVAppModel::getInstance().sessionId);
    _browserComp = _mediator.add<BrowserComp>(address + "/session_id=" + sessionId, isProfilePage);
}

void BrowserPages::close() {
    if (_browserComp)
        _browserComp->removeFromParent();
}

void BrowserPages::onWebBrowserClosed(bool wasProfilePage) {
    close();
    // A deposit made on the page shows at once, and not at the wallet's next minute.
    _mediator.dispatch(AppUIEvent::REQUEST_WALLET);
    if (wasProfilePage)
        _mediator.dispatch(AppUIEvent::REQUEST_PROFILE);
}

void BrowserPages::onUserProfile() {
    // A slow answer must not open the account's page over the login screen.
    if (!QVAppModel::getInstance().isValidSession)
        return;
    const auto& profile = model::QVMessageModel::getInstance().rummyMessageVO.loginVO.profile;
    if (profile && profile->status)
        close();
    else
        showProfile();
}

} // namespace rummy::screens
