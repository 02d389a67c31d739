#pragma once

#include "screens/router/Topic.h"

namespace rummy::screens {

/// Lays every view out again when the canvas has turned, and once more when the device has settled.
class OrientationPass : public Topic {
public:
    explicit OrientationPass(Router& router);

    void onOrientationChange();

private:
    void layOut();
    void placeOverlays();

    platform::Slot _secondPass;
};

} // namespace rummy::screens
