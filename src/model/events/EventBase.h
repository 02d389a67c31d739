#pragma once

#include "platform/Event.h"

namespace rummy::model {

using platform::Bubbles;
using platform::Event;

} // namespace rummy::model
