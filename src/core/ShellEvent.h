#pragma once

#include "platform/Event.h"

#include <string>
#include <variant>

namespace rummy::core {

/// One tag for the push-notification service; the kind of its value is the tag's type.
struct PushTag {
    std::string tagName;
    std::variant<std::string, int> tagVal;

    bool operator==(const PushTag&) const = default;
};

/// What the launcher and the game module tell each other on the stage. They are updated apart, so the names
/// and payloads here are a fixed interface.
struct ShellEvent {
    template <class Payload = void>
    using Event = platform::Event<Payload>;

    // From the module.
    static constexpr Event<> REMOVE_UPDATER_MOVIE{"RemoveUpdaterMovie"};
    static constexpr Event<> NAVIGATE_TO_PREMIUM_APK_PATH{"navigateToPremiumAPKPath"};
    static constexpr Event<> CHECK_FOR_UPDATE_XML{"checkForUpdateXML"};
    static constexpr Event<PushTag> BELLWING_TAGS_DATA{"AppGameEventBellwingTagsData"};
    static constexpr Event<> NET_CONNECTION_ISSUE{"netConnectionIssue"};
    /// The game cannot load its files, so the next start must install the package's again.
    static constexpr Event<> GAME_FILES_FAILED{"gameFilesFailed"};

    // From the launcher, once it has stored newer game files.
    static constexpr Event<> SHOW_EXIT_APP_ALERT{"showExitAppAlert"};
};

} // namespace rummy::core
