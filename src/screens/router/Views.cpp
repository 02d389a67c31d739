/*
 * Creates the router's views as its children, and their order among the children is the drawing
 * order. Some are built at once; others are handed over as a function that builds the view when it
 * is first needed, in a place kept for it until then.
 */
#include "screens/router/Views.h"

#include "lobby/forms/ForgotPasswordComp.h"
#include "lobby/forms/RegistrationComp.h"
#include "lobby/menu/SlideMenuContainer.h"
#include "lobby/popups/PlayerTablesComp.h"
#include "lobby/popups/UserDetailsComp.h"
#include "lobby/tournaments/TourneyLobbyComp.h"
#include "screens/ViewMediator.h"
#include "screens/views/AboutUsScreen.h"
#include "screens/views/AppTitleBar.h"
#include "screens/views/DisconnectionMessageComp.h"
#include "screens/views/LobbyScreen.h"
#include "screens/views/LoginScreen.h"
#include "screens/views/NetworkStatus.h"
#include "screens/views/QVReportProbComp.h"
#include "ui/alerts/AlertWindow.h"
#include "ui/alerts/JoinAlertWindow.h"

namespace rummy::screens {
namespace {

template <class View>
View& hidden(View& view) {
    view.setVisible(false);
    return view;
}

/// Holds the view's place in the drawing order with an empty sprite, which it takes when it is built, hidden.
template <class View>
std::function<View&()> inPlace(ViewMediator& router) {
    platform::Sprite& place = router.add<platform::Sprite>();
    // May run only once, since it removes the sprite that marks the place.
    return [&router, &place]() -> View& {
        const auto& children = router.children();
        // Looked up at build time, because raising other views shifts the index. With the children
        // A, place, B, the view goes in at 1, giving A, view, place, B; removing the sprite leaves
        // A, view, B.
        const auto found =
            std::ranges::find_if(children, [&](const auto& child) { return child.get() == &place; });
        View& view = router.addChildAt(platform::makeOwned<View>(),
                                       static_cast<std::size_t>(found - children.begin()));
        router.removeChild(place);
        return hidden(view);
    };
}

} // namespace

// Members are initialised in the order the class declares them, so that order decides the layers.
Views::Views(ViewMediator& router)
    : background(router.add<AppBGScreen>()), titleBar(hidden(router.add<AppTitleBar>())),
      lobby(router.add<LobbyScreen>()),
      login(hidden(router.add<LoginScreen>([&router] { return router.getOpenedGamesCount(); }))),
      myTables(router.add<lobby::PlayerTablesComp>()), tourneyLobby(inPlace<lobby::TourneyLobbyComp>(router)),
      reportProblem(inPlace<QVReportProbComp>(router)),
      slideMenu(router.add<lobby::SlideMenuContainer>("left")), alert(inPlace<ui::AlertWindow>(router)),
      joinPopup(inPlace<ui::JoinAlertWindow>(router)),
      disconnection(inPlace<DisconnectionMessageComp>(router)), account(router.add<lobby::UserDetailsComp>()),
      registration(inPlace<lobby::RegistrationComp>(router)),
      forgotPassword(inPlace<lobby::ForgotPasswordComp>(router)), aboutUs(inPlace<AboutUsScreen>(router)),
      networkStatus(hidden(router.add<NetworkStatus>())) {
    // Added early, the bar would otherwise lie under the later views.
    titleBar.bringToFront();
}

} // namespace rummy::screens
