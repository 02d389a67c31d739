#pragma once

#include "platform/display/Sprite.h"

#include <string>

/// The symbol by which the launcher finds the module's entry.
#define RUMMY_MODULE_ENTRY "com.tarnwell.rummy.application.RummyApp"

namespace rummy::core {

/// What the launcher starts the game module with.
struct StartParameters {
    std::string gameVersion;
    std::string skin;
    std::string deviceOS;
    std::string appType;

    bool operator==(const StartParameters&) const = default;
};

/// Makes the module's root object.
using ModuleEntry = platform::Owned<platform::Sprite>(const StartParameters&);

} // namespace rummy::core
