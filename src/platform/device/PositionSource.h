#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Options.h"

#include <optional>

namespace rummy::platform {

using Position = Options::Location;

/// One subscription to the device's position; it ends when its owner lets go.
class PositionSource : public EventDispatcher {
public:
    /// Empty while the device has no fix.
    static constexpr Event<std::optional<Position>> UPDATE{"update"};
    /// `isMuted` has changed. A desktop learns of a refusal only after updates have been asked for.
    static constexpr Event<> STATUS{"status"};

    /// Whether the player has refused the use of the position, or switched the service off.
    virtual bool isMuted() const = 0;
    /// Starts the updates, the first of them as soon as it can be had.
    virtual void requestUpdates(Seconds interval) = 0;
};

/// Always allowed, and always at the same place.
Owned<PositionSource> makeFixedPositionSource(Position position);
/// Null on a device without a position service.
Owned<PositionSource> makeSystemPositionSource();

} // namespace rummy::platform
