#pragma once

#include "platform/EventDispatcher.h"

namespace rummy::services {

/// What a message handler knows of its communicator: that it raises `AppHandlerEvent`s.
class ICommunicationService : public platform::EventDispatcher {};

} // namespace rummy::services
