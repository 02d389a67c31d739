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
#include "ui/alerts/JoinAlertWindow.h"

namespace rummy::screens {
namespace {

template <class View>
View& hidden(View& view) {
    view.setVisible(false);
    return view;
}

/// Just above `below`, where it would lie had it been built at the start.
template <class View>
View& addAbove(ViewMediator& router, const platform::DisplayObject& below) {
    const auto& children = router.children();
    const auto found =
        std::ranges::find_if(children, [&](const auto& child) { return child.get() == &below; });
    return router.addChildAt(platform::makeOwned<View>(),
                             static_cast<std::size_t>(found - children.begin()) + 1);
}

} // namespace

Views::Views(ViewMediator& router)
    : background(router.add<AppBGScreen>()), titleBar(hidden(router.add<AppTitleBar>())),
      lobby(router.add<LobbyScreen>()),
      login(hidden(router.add<LoginScreen>([&router] { return router.getOpenedGamesCount(); }))),
      myTables(router.add<lobby::PlayerTablesComp>()), tourneyLobby([&router, &below = myTables ]() -> auto& {
          return addAbove<lobby::TourneyLobbyComp>(router, below);
      }),
      reportProblem(router.add<QVReportProbComp>()), slideMenu(router.add<lobby::SlideMenuContainer>("left")),
      alert(hidden(router.add<ui::AlertWindow>())), joinPopup(hidden(router.add<ui::JoinAlertWindow>())),
      disconnection(hidden(router.add<DisconnectionMessageComp>())),
      account(router.add<lobby::UserDetailsComp>()),
      registration([&router]() -> auto& { return hidden(router.add<lobby::RegistrationComp>()); }),
      forgotPassword([&router]() -> auto& { return hidden(router.add<lobby::ForgotPasswordComp>()); }),
      aboutUs([&router]() -> auto& { return hidden(router.add<AboutUsScreen>()); }),
      networkStatus(hidden(router.add<NetworkStatus>())) {
    titleBar.bringToFront();
}

} // namespace rummy::screens
