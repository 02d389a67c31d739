#pragma once

#include "screens/router/AccountForms.h"
#include "screens/router/Alerts.h"
#include "screens/router/BrowserPages.h"
#include "screens/router/ConnectionWatch.h"
#include "screens/router/JoinFlow.h"
#include "screens/router/LobbyFlow.h"
#include "screens/router/LocationNotices.h"
#include "screens/router/Menus.h"
#include "screens/router/OrientationPass.h"
#include "screens/router/SessionFlow.h"
#include "screens/router/TableButtons.h"
#include "screens/router/TableScreens.h"
#include "screens/router/TourneyFlow.h"

namespace rummy::screens {

/// What `ViewMediator` is made of, once it has built its screens: the views, and a class for each topic.
struct Router : platform::Object {
    Router(ViewMediator& mediator, platform::EventDispatcher& context);

    ViewMediator& mediator;
    platform::EventDispatcher& context;
    const Views views;

    platform::Owned<Alerts> alerts = platform::makeOwned<Alerts>(*this);
    platform::Owned<TableScreens> tables = platform::makeOwned<TableScreens>(*this);
    platform::Owned<TableButtons> tableButtons = platform::makeOwned<TableButtons>(*this);
    platform::Owned<SessionFlow> session = platform::makeOwned<SessionFlow>(*this);
    platform::Owned<AccountForms> forms = platform::makeOwned<AccountForms>(*this);
    platform::Owned<LobbyFlow> lobbyFlow = platform::makeOwned<LobbyFlow>(*this);
    platform::Owned<JoinFlow> join = platform::makeOwned<JoinFlow>(*this);
    platform::Owned<TourneyFlow> tourneys = platform::makeOwned<TourneyFlow>(*this);
    platform::Owned<LocationNotices> location = platform::makeOwned<LocationNotices>(*this);
    platform::Owned<BrowserPages> pages = platform::makeOwned<BrowserPages>(*this);
    platform::Owned<Menus> menus = platform::makeOwned<Menus>(*this);
    platform::Owned<ConnectionWatch> connection = platform::makeOwned<ConnectionWatch>(*this);
    platform::Owned<OrientationPass> orientation = platform::makeOwned<OrientationPass>(*this);
};

} // namespace rummy::screens
