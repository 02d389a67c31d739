#pragma once

#include "platform/EventDispatcher.h"
#include "screens/router/Views.h"

namespace rummy::platform {
class Sprite;
}

namespace rummy::screens {

struct Router;

/// One of the router's concerns. It starts listening in its constructor, but calls other topics only later.
class Topic : public platform::Object {
protected:
    explicit Topic(Router& router);

    /// For the other topics.
    Router& _router;
    const Views& _views;
    /// The parent of the views. What is dispatched here reaches the app controller.
    platform::Sprite& _mediator;
    /// The app controller, whose control events are heard here.
    platform::EventDispatcher& _context;
};

} // namespace rummy::screens
