#pragma once

#include "lobby/forms/LocationBlockerComp.h"
#include "screens/router/Topic.h"

namespace rummy::screens {

/// What the player sees of the location check: a notice while it runs, and why they may not play.
class LocationNotices : public Topic {
public:
    explicit LocationNotices(Router& router);

    void askForLocationService();

private:
    void createNotice();
    void showNotice();
    void removeNotice();
    void onGeoStatusHandler();
    void onLocationMessages(bool isAllowed);
    void onCheckEnded();
    void showQuit(const std::string& text);

    platform::Ref<lobby::LocationBlockerComp> _locationBlockerComp;
};

} // namespace rummy::screens
