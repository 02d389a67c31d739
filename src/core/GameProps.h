#pragma once

#include "platform/Time.h"

#include <filesystem>
#include <string>

namespace rummy::core {

enum class Orientation { Portrait, Landscape };

/// Where the skin's files are, which servers to use, and the measures that views share.
struct GameProps {
    GameProps() = delete;

    static inline bool IS_STANDALONE = false;
    /// Chooses between the `LIVE` and the `LOCAL` addresses of the configuration.
    static inline bool CONNECT_LIVE = true;

    // Folders, each ending in "/". `locateSkin` fills in those of the skin.

    static inline std::string ASSET_PATH;
    static inline std::string UI_ASSET_PATH;
    static inline std::string LANGUAGE_PATH;
    /// Relative to the game directory, as is `COMMON_ASSET_PATH` in spite of its leading slash.
    static inline std::string BANNER_PATH;
    static inline const std::string COMMON_ASSET_PATH = "/common/";

    /// Where the game files are: in the package on iOS, elsewhere in the storage directory, which is updated.
    static std::filesystem::path gameDirectory();
    /// Points the folders at the skin `Global::SKIN_ID` in the game directory.
    static void locateSkin();

    static constexpr int TOPBAR_HEIGHT = 80;
    static constexpr int HAND_CARDS_NUMBER = 13;
    static constexpr int HAND_CARDS_GAP = 2;

    /// Of the slide-in of a view component; read when each slide starts.
    static inline platform::Seconds ANIMATION_DURATION{0.75};

    static constexpr Orientation ORIENTATION_PORTRAIT = Orientation::Portrait;
    static constexpr Orientation ORIENTATION_LANDSCAPE = Orientation::Landscape;
    static inline Orientation APP_ORIENTATION = ORIENTATION_PORTRAIT;

    static bool isLandscape() { return APP_ORIENTATION == ORIENTATION_LANDSCAPE; }
};

} // namespace rummy::core
