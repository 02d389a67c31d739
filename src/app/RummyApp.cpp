/*
 * Fills the globals, starts the controller once on the stage, and turns stage and network events
 * into calls on it. Whether the internet is there is decided by an HTTP request, sent on each new
 * context and network change and repeated after a failure until one gets through.
 */
#include "app/RummyApp.h"

#include "app/RummyGameSingle.h"
#include "core/Deployment.h"
#include "core/Global.h"
#include "core/LoadEvent.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "ui/ThemeProps.h"

#include <fmt/format.h>

#include <algorithm>

namespace rummy::app {
namespace {

using namespace core;
using platform::Network;
using platform::Stage;

constexpr int SOFTWARE_FRAME_RATE = 30;
// A 405 refuses the method but still proves that a server answered. A status outside the list,
// such as 404, counts as offline.
constexpr int REACHABLE_STATUSES[] = {200, 202, 204, 205, 206, 405};
constexpr auto PROBE_RETRY_DELAY = 2s;

} // namespace

RummyApp::RummyApp(std::string gameVersion, std::string skin, std::string deviceOs, std::string appType) {
    Global::gameVersion = std::move(gameVersion);
    Global::SKIN_ID = std::move(skin);
    Global::APP_FOR = std::move(deviceOs);
    Global::APP_TYPE = std::move(appType);

    Log::captureFailures();
    Log::LogMessage(fmt::format("game version :: {}  game SKIN_ID :: {}   appType  :: {}",
                                Global::gameVersion, Global::SKIN_ID, Global::APP_TYPE));
    // The added "_" gives a version without one a second part: "2.1" becomes "2.1_" and splits
    // into "2.1" and "", so versions[1] can be read.
    const auto versions = split(Global::gameVersion + "_", '_');
    Log::LogMessage(
        fmt::format("App version testing :: {}  Game version is :: {}", versions[0], versions[1]));
    ui::ThemeProps::createGameThemes();
}

void RummyApp::onAddedToStage() {
    if (_controller)
        return;
    // Comes before the controller is added, because the controller scales itself by the
    // SCALE_FACTOR worked out here.
    fitCanvasToScreen();
    _controller = &add<RummyGameSingle>();

    listen(*stage(), Stage::CONTEXT_CREATED, [this] { onContextCreated(); });
    listen(*stage(), LoadEvent::ORIENTATION_CHANGE_START, [this] { _controller->onOrientationStart(); });
    listen(Network::current(), Network::NETWORK_CHANGE, [this] { probeReachability(); });
    // The renderer's first context was made before the module was loaded.
    later([this] { onContextCreated(); });
}

void RummyApp::fitCanvasToScreen() {
    Global::fitToScreen(stage()->screenWidth(), stage()->screenHeight());
    Log::LogMessage(
        fmt::format("Screen {}x{} SCALE_FACTOR {:.4f} UPSCALE_FACTOR {:.4f} X_ADJUST_VALUE {:.2f} "
                    "Y_ADJUST_VALUE {:.2f}",
                    stage()->screenWidth(), stage()->screenHeight(), Global::SCALE_FACTOR,
                    Global::UPSCALE_FACTOR, Global::X_ADJUST_VALUE, Global::Y_ADJUST_VALUE));
}

// The end of a turn is taken from the new context, while its start has an event of its own.
void RummyApp::onContextCreated() {
    probeReachability();
    _controller->onOrientationEnd();
    if (toLower(stage()->driverDescription()).find("software") != std::string::npos)
        platform::Clock::current().setFrameRate(SOFTWARE_FRAME_RATE);
}

void RummyApp::probeReachability(bool isRetry) {
    const auto onAnswer = [this, isRetry](const platform::HttpResponse& answer) {
        const bool isAvailable = !answer.failure && std::ranges::count(REACHABLE_STATUSES, answer.status) > 0;
        // The internet can come back without a network change, and the offline notice blocks the screen.
        if (!isAvailable)
            _probe = after(PROBE_RETRY_DELAY, [this] { probeReachability(true); });
        // A failed retry is not reported, as the controller already knows. Offline, the first
        // probe reports false, the retries stay silent, and the first good answer reports true.
        if (isAvailable || !isRetry)
            _controller->onNetworkChange(isAvailable);
    };
    _probe = Network::current().send(
        *this, platform::HttpRequest::get(Deployment::current().reachabilitySite), onAnswer);
}

} // namespace rummy::app
