/*
 * Defines the module's entry function under a fixed symbol, and builds the app from the start
 * parameters.
 */
#include "app/RummyApp.h"
#include "core/GameModule.h"

namespace rummy::app {

core::ModuleEntry startModule asm(RUMMY_MODULE_ENTRY);

platform::Owned<platform::Sprite> startModule(const core::StartParameters& start) {
    return platform::makeOwned<RummyApp>(start.gameVersion, start.skin, start.deviceOS, start.appType);
}

} // namespace rummy::app
