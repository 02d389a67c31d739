#pragma once

namespace rummy::screens {

/// The ids that `AppUIEvent::TITLE_BUTTON_CLICKED` carries.
struct TitleButton {
    enum Id {
        MENU = 1,
        SOUND,
        LEAVE_TABLE,
        BACK_TO_LOBBY,
        SCOREBOARD,
        REFRESH,
        LAST_HAND,
        SWITCH_TABLE,
    };
};

} // namespace rummy::screens
