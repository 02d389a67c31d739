#include "screens/router/OrientationPass.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "lobby/menu/SlideMenuContainer.h"
#include "lobby/popups/PlayerTablesComp.h"
#include "lobby/popups/UserDetailsComp.h"
#include "lobby/tournaments/TourneyLobbyComp.h"
#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/NetworkStatus.h"
#include "screens/views/QVReportProbComp.h"
#include "ui/Layout.h"
#include "ui/alerts/JoinAlertWindow.h"

namespace rummy::screens {

using core::GameProps;
using core::Global;
using model::AppUIEvent;
using platform::Point;

namespace {

constexpr auto SECOND_PASS_DELAY = 200ms;

} // namespace

OrientationPass::OrientationPass(Router& router) : Topic(router) {
    listen(_mediator, AppUIEvent::ORIENTATION_CHANGE, [this] { onOrientationChange(); });
    _views.tourneyLobby.whenBuilt([this](lobby::TourneyLobbyComp&) { placeOverlays(); });
    _views.joinPopup.whenBuilt([this](ui::JoinAlertWindow&) { placeOverlays(); });
    _views.alert.whenBuilt([this](ui::AlertWindow&) { placeOverlays(); });
    _views.reportProblem.whenBuilt([this](QVReportProbComp&) { placeOverlays(); });
}

void OrientationPass::onOrientationChange() {
    _router.connection->cancelPendingNotice();
    _views.slideMenu.hide();
    layOut();
    _secondPass = after(SECOND_PASS_DELAY, [this] { layOut(); });
}

void OrientationPass::layOut() {
    // First, because an overlay covers the screen from wherever it stands.
    placeOverlays();
    _mediator.dispatch(AppUIEvent::CHANGE_SCREEN_VIEW_FOR_ORIENTATION);
}

void OrientationPass::placeOverlays() {
    const core::Xml places = ui::layoutAt("UI.GameScreen.GameComponents");
    const Point alertPlace = ui::layoutPosition(places.child("AlertComp"));
    if (ui::AlertWindow* alert = _views.alert.ifBuilt())
        alert->setPosition(alertPlace - Point{0, GameProps::isLandscape() ? 0. : 20.});
    if (ui::JoinAlertWindow* popup = _views.joinPopup.ifBuilt())
        popup->setPosition(alertPlace);
    _views.account.setPosition(ui::layoutPosition(places.child("UserDetails")));
    _views.myTables.setPosition(ui::layoutPosition(places.child("MyTablesComp")));
    if (lobby::TourneyLobbyComp* panel = _views.tourneyLobby.ifBuilt())
        panel->setPosition(ui::layoutPosition(places.child("TourneyLobby")));

    NetworkStatus& icon = _views.networkStatus;
    icon.setPosition(Global::APP_WIDTH - icon.width() - 10, Global::APP_HEIGHT - icon.height());

    // Text inputs are never turned, so over a table the form turns back to stand upright with its input.
    if (QVReportProbComp* form = _views.reportProblem.ifBuilt()) {
        form->setRotation(GameProps::isLandscape() ? ui::QVSprite::deg2rad(-90) : 0);
        form->setPosition(places.child("ReportAProblem").number("lx") - 180, 650);
    }
}

} // namespace rummy::screens
