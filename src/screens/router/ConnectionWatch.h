#pragma once

#include "screens/router/Topic.h"

namespace rummy::screens {

/// Follows the device's connection, and covers the screen with a notice when it has been lost for a while.
class ConnectionWatch : public Topic {
public:
    explicit ConnectionWatch(Router& router) : Topic(router) {}

    void handleConnectionStatusChange();
    /// The notice then waits for the next loss.
    void cancelPendingNotice() { _networkTimeoutId.cancel(); }
    void keepNoticeInFront();

private:
    void showNetworkError();

    platform::Slot _networkTimeoutId;
};

} // namespace rummy::screens
