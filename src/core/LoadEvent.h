/*
 * Defines the events that report on loading, updating and orientation changes, each tying a name
 * to the type of its payload. A listener thus learns from the constant itself what it will be
 * handed.
 */
#pragma once

#include "core/Xml.h"
#include "platform/Event.h"

namespace rummy::core {

// Counting starts at 1, so a zero-initialised value is neither kind.
enum class AppUpdate { Mandatory = 1, Optional = 2 };

/// What loaders and the asset updater tell their owners.
struct LoadEvent {
    // The default makes `Event<>` an event without a payload. In this list only XML_LOAD_SUCCESS,
    // with the document, and APPLICATION_UPDATE_AVAILABLE, with the kind of update, carry one.
    template <class Payload = void>
    using Event = platform::Event<Payload>;

    static constexpr Event<Xml> XML_LOAD_SUCCESS{"LoadEventXMLLoadSuccess"};
    static constexpr Event<> XML_LOAD_ERROR{"LoadEventXMLLoadError"};
    static constexpr Event<> ASSET_LOAD_COMPLETE{"LoadEventAssetLoadComplete"};
    static constexpr Event<> ASSET_LOAD_ERROR{"LoadEventAssetLoadError"};
    static constexpr Event<> SPRITESHEET_LOAD_COMPLETE{"LoadEventSpriteSheetLoadComplete"};
    static constexpr Event<> SPRITESHEET_LOAD_ERROR{"LoadEventSpriteSheetLoadError"};

    static constexpr Event<> APPLICATION_ASSET_UPGRADE_START{"LoadEventApplicationUpgradeStart"};
    static constexpr Event<> APPLICATION_ASSET_UPGRADE_COMPLETE{"LoadEventApplicationUpgradeComplete"};
    static constexpr Event<AppUpdate> APPLICATION_UPDATE_AVAILABLE{"LoadEventApplicationUpdateAvailable"};
    static constexpr Event<> INSTALLATION_FAIL{"LoadEventInstallationFail"};
    static constexpr Event<> NETWORK_ERROR_INITIAL_STAGE{"LoadEventNetworkErrorInitialStage"};
    static constexpr Event<> RESTART_APPLICATION{"LoadEventRestartApplication"};

    /// Heard on the stage.
    static constexpr Event<> ORIENTATION_CHANGE_START{"LoadEventOrientationChangeStart"};
};

} // namespace rummy::core
