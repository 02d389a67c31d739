/*
 * Builds the services of the real device and then leaves control to Qt's event loop. Parts owns
 * them all, and its members are made from top to bottom and destroyed in reverse, so the order of
 * their declarations decides which one may rely on which.
 */
#include "platform/Runtime.h"

#include "platform/Application.h"
#include "platform/SystemClock.h"
#include "platform/controls/WebView.h"
#include "platform/device/Device.h"
#include "platform/device/PushService.h"
#include "platform/device/Sounds.h"
#include "platform/display/Stage.h"
#include "platform/net/SystemNetwork.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Storage.h"

#include <QGuiApplication>

namespace rummy::platform {

namespace {

/// Beside the executable, which it shares the library with.
constexpr const char* PAGE_HOST = "rummy-page";

} // namespace

struct Runtime::Parts {
    explicit Parts(const Options& options)
        : storage(options), network(makeSystemNetwork(options)), device(makeSystemDevice(options)),
          stage({static_cast<double>(options.screen.width), static_cast<double>(options.screen.height)}) {
        // Runs when all the members exist, since it asks the storage for its directory.
        enableWebPages(options.portMap, storage.appDirectory() / PAGE_HOST);
    }

    Application application;
    SystemClock clock;
    Storage storage;
    std::unique_ptr<Network> network;
    std::unique_ptr<Device> device;
    // Has to stay below storage, whose directory it takes while the members are being made.
    std::unique_ptr<CredentialStore> credentials = makeSystemCredentialStore(storage.storageDirectory());
    std::unique_ptr<Sounds> sounds = makeSystemSounds();
    UnsupportedPushService push;
    Stage stage;
};

Runtime::Runtime(const Options& options) : _parts(std::make_unique<Parts>(options)) {}

// Defined here because deleting the parts needs their complete type.
Runtime::~Runtime() = default;

int Runtime::run() {
    return QGuiApplication::exec();
}

} // namespace rummy::platform
