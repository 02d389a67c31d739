#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace rummy::app {

class RummyGameSingle;

/// The root of the game module, which the launcher puts on the stage. It fits the canvas to the screen,
/// starts the app controller and passes the device's notices on to it.
class RummyApp : public platform::Sprite {
public:
    /// The version is the app's and the game files', joined by "_".
    explicit RummyApp(std::string gameVersion = "", std::string skin = "orbel",
                      std::string deviceOs = "android", std::string appType = "cash");

private:
    void onAddedToStage() override;
    void fitCanvasToScreen();
    void onContextCreated();
    void probeReachability(bool isRetry = false);

    RummyGameSingle* _controller = nullptr;
    /// The request under way, or the wait before the next one.
    platform::Slot _probe;
};

} // namespace rummy::app
