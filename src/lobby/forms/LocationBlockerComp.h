#pragma once

#include "ui/alerts/ModalPanel.h"

namespace rummy::lobby {

/// Covers the app while the device's location is being checked. The player cannot close it.
class LocationBlockerComp : public ui::ModalPanel {
public:
    LocationBlockerComp();

    void showInfo();
};

} // namespace rummy::lobby
