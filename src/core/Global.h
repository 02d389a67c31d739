#pragma once

#include "core/LogVO.h"
#include "core/Numbers.h"

#include <map>
#include <string>

namespace rummy::core {

/// The settings and the small pieces of state that the whole game module shares for the length of the run.
struct Global {
    Global() = delete;

    // The start parameters, as the launcher hands them over.

    /// The app version and the game version, joined by "_".
    static inline std::string gameVersion = "_";
    static inline std::string SKIN_ID = "Tewix";
    /// "android" or "ios".
    static inline std::string APP_FOR = "android";
    /// "cash", or "chip" for the play-chip build.
    static inline std::string APP_TYPE = "cash";

    static bool isIos() { return APP_FOR == "ios"; }
    static bool isChipBuild() { return APP_TYPE == "chip"; }

    // The player.

    /// Empty before the first login. Written only by `QVAppModel::setAlias`.
    static inline std::string alias;

    // The design canvas, in which every view is laid out, and how it lies on the screen.

    static inline int APP_WIDTH = 640;
    static inline int APP_HEIGHT = 960;
    /// Screen pixels to a design point, and its reciprocal.
    static inline double SCALE_FACTOR = 1;
    static inline double UPSCALE_FACTOR = 1;
    /// The screen's spare width or height beyond the canvas, in design points.
    static inline double X_ADJUST_VALUE = 0;
    static inline double Y_ADJUST_VALUE = 0;

    static constexpr double BUTTON_WIDTH = 120;
    static constexpr double BUTTON_HEIGHT = 40;
    static constexpr double BUTTON_GAP = 40;
    static constexpr double PADDING = 15;

    /// The whole screen in design points.
    static double fullWidth() { return APP_WIDTH + X_ADJUST_VALUE; }
    static double fullHeight() { return APP_HEIGHT + Y_ADJUST_VALUE; }

    /// Sets the scale and the spare space so that the canvas just fits a screen of that many pixels.
    static void fitToScreen(double width, double height);

    // The lobby and the tables.

    static inline bool IS_VISIBLE_BET_DETAILS = true;
    /// The lobby shows the quick-join grid in place of the lists.
    static inline bool isCompactMode = true;
    /// Cleared when any table closes, even if another stays open.
    static inline bool isGameRunning = false;
    /// False while the disconnection notice is shown.
    static inline bool isConnected = true;
    /// The launcher is asked for updates, and the player about the premium app, once a run.
    static inline bool checkForUpdates = true;
    static inline bool showTryPremiumAppPopup = true;
    /// The tournament server's clock in seconds; no number before the first tournament list.
    static inline double serverTimer = NOT_A_NUMBER;

    // The location check.

    /// The device has no location service, or the player has refused it.
    static inline bool IS_GEOLOCATION_MUTED = false;
    static inline bool ISALLOWED_INTHIS_LOCATION = false;
    /// The last address found lies in a blocked state. Play is also not allowed while the place is unknown.
    static inline bool IS_IN_BLOCKED_STATE = false;

    // The socket connections.

    static inline std::map<std::string, std::string> FV;
    static inline bool isNoEchoReconnecting = false;
    /// The class of the lobby connection's last message, echoes aside.
    static inline std::string lastMessageReceived;
    /// The number that the next connection takes.
    static inline int serverSockerCounter = 1;

    static void setDefaultVars();

    // The log.

    static inline LogVO logHolder;
    /// The number of the last line.
    static inline int logInc = 0;
};

} // namespace rummy::core
