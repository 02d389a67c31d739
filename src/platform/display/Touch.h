#pragma once

#include "platform/Event.h"
#include "platform/display/Geometry.h"

namespace rummy::platform {

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    /// The touch became a scroll, or the system took it. Nothing should act on it.
    Cancelled,
};

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels; `DisplayObject::globalToLocal` converts it.
    Point stagePoint;
};

struct TouchEvent {
    /// Raised on the object first touched, for the whole life of the touch.
    static constexpr Event<Touch> TOUCH{"touch", Bubbles::Yes};
    /// A touch ended inside the object that it began in. Only the innermost button or listened-to object gets
    /// it.
    static constexpr Event<> TAP{"tap"};
};

} // namespace rummy::platform
