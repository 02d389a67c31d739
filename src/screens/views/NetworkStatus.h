#pragma once

#include "ui/QVViewComp.h"

namespace rummy::screens {

/// The icon that tells whether the device is online.
class NetworkStatus : public ui::QVViewComp {
public:
    void setNetworkStatus(bool isOnline) {
        _icon->setTexture(getNewAppUITexture(isOnline ? "signalOn" : "signalOff"));
    }

private:
    void createView() override { _icon = &addChild(getNewAppUIImage("signalOn")); }

    Image* _icon = nullptr;
};

} // namespace rummy::screens
