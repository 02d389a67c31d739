#include "screens/router/Router.h"

#include "screens/ViewMediator.h"
#include "screens/views/LobbyScreen.h"

namespace rummy::screens {

Router::Router(ViewMediator& mediator, platform::EventDispatcher& context)
    : mediator(mediator), context(context), views(mediator) {
    orientation->onOrientationChange();
    views.lobby.showLobby();
}

Topic::Topic(Router& router)
    : _router(router), _views(router.views), _mediator(router.mediator), _context(router.context) {}

} // namespace rummy::screens
