#pragma once

#include "platform/EventDispatcher.h"
#include "platform/device/PositionSource.h"

namespace rummy::platform {
struct HttpResponse;
}

namespace rummy::app {

/// Finds out whether play is allowed where the device is, and the address that a login has to give.
/// The result goes into `Global` and the application model, and is announced on the app controller.
class LocationCheck : public platform::Object {
public:
    explicit LocationCheck(platform::EventDispatcher& controller) : _controller(controller) {}

    /// May be called while an earlier check is under way. Once one has allowed play, that stands for the run.
    void checkForLocationService();

private:
    void followPermission();
    void onPermissionChange();
    void onPosition(const std::optional<platform::Position>& position);
    void onGeocoderReply(const platform::HttpResponse& response);
    void finish(bool isAllowed);

    platform::EventDispatcher& _controller;
    platform::Owned<platform::PositionSource> _source;
};

} // namespace rummy::app
