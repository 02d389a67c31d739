#pragma once

#include "launcher/SignedModule.h"

#include <filesystem>

namespace rummy::launcher {

inline const std::filesystem::path MODULE_FILE = "common/RummyApp.so";

/// What the shell and its updater both know.
struct ShellState {
    std::string appVersion;
    std::string skinName;
    /// "cash", or "chip" for the edition that takes no updates.
    std::string appType;
    /// "android" or "ios".
    std::string deviceOS;
    /// Whose signature a game module must carry.
    PublicKey moduleKey{};
    /// The label that the module is started with: the app version, and what the updater knows of the game's.
    std::string gameVersion;
    /// The app's download link.
    std::string apkPath;

    bool isIos() const { return deviceOS == "ios"; }
    bool takesUpdates() const { return !isIos() && appType != "chip"; }
};

} // namespace rummy::launcher
