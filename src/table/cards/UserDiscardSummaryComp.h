#pragma once

#include "ui/QVViewComp.h"

#include <string>

namespace rummy::platform {
class ScrollContainer;
}

namespace rummy::table {

/// The panel that lists what one player has discarded in this game, with a star on each card that was picked.
class UserDiscardSummaryComp : public ui::QVViewComp {
public:
    static constexpr platform::Size SIZE{300, 105};

    /// Shows the discards of `alias` as the record holds them now.
    void show();
    void hide() { setVisible(false); }

    std::string alias;

private:
    void createView() override;

    Label* _title = nullptr;
    platform::ScrollContainer* _strip = nullptr;
};

} // namespace rummy::table
