#pragma once

#include "platform/Current.h"
#include "platform/device/PositionSource.h"

namespace rummy::platform {

/// What the app can ask of the device as a whole.
class Device : public Current<Device> {
public:
    virtual ~Device() = default;

    /// Keeps the screen on for the rest of the run.
    virtual void keepAwake() = 0;
    /// Opens a page in the system's browser. False, and nothing is opened, for anything but a web address.
    bool openInBrowser(const std::string& url);
    /// Ends the run once the current event has returned.
    virtual void exit() = 0;
    /// Null on a device without a position service.
    virtual Owned<PositionSource> makePositionSource() = 0;

protected:
    virtual bool openPage(const std::string& url) = 0;
};

std::unique_ptr<Device> makeSystemDevice(const Options& options);

} // namespace rummy::platform
