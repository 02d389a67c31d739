#pragma once

#include "lobby/forms/LocationBlockerComp.h"
#include "screens/router/Topic.h"

namespace rummy::screens {

/// What the player sees of the location check: a notice while it runs, and why they may not play.
class LocationNotices : public Topic {
public:
    explicit LocationNotices(Router& router);

    /// Only a location service that is off keeps the player from logging in.
    void onLoginScreenShown();

private:
    void onLocationSearch();
    void showNotice();
    void removeNotice();
    void onGeoStatusHandler();
    void onLocationMessages(bool isAllowed);
    void onCheckEnded();
    void repeatRefusal();
    void showQuit(const std::string& text);
    void withdrawQuit();

    platform::Ref<lobby::LocationBlockerComp> _locationBlockerComp;
};

} // namespace rummy::screens
