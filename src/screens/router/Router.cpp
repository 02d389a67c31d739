#include "screens/router/Router.h"

#include "screens/ViewMediator.h"

namespace rummy::screens {

Router::Router(ViewMediator& mediator, platform::EventDispatcher& context)
    : mediator(mediator), context(context), views(mediator) {
    orientation->onOrientationChange();
}

Topic::Topic(Router& router)
    : _router(router), _views(router.views), _mediator(router.mediator), _context(router.context) {}

} // namespace rummy::screens
