#pragma once

#include "model/view/ButtonVO.h"
#include "table/controller/TableTopic.h"

#include <cstdint>
#include <vector>

namespace rummy::table {

/// The table's one game alert, in which a newer dialog replaces an older one and leaves it unanswered.
class TableAlerts : public TableTopic {
public:
    /// The title of what befalls the player in a tournament, and of the waits that the tournament alert
    /// counts.
    static constexpr const char* TOURNEY_ALERT = "Tourney Alert";
    static constexpr const char* TOURNEY_INFORMATION = "Tourney Information";

    /// Names one showing of a dialog, for its asker to take it back while nobody has answered it.
    using DialogId = std::uint64_t;

    explicit TableAlerts(TableParts& parts) : TableTopic(parts) {}

    /// A button closes the alert after its action. Without a title, the game's.
    DialogId showConfirmAlert(const std::string& message, const std::vector<model::ButtonVO>& buttons,
                              const std::string& title = {});
    /// With "Ok".
    void showGameAlert(const std::string& message, platform::Callback onOk = {},
                       const std::string& title = {});
    /// With "Yes" and "No".
    DialogId ask(const std::string& question, platform::Callback onYes);
    bool isOpen(DialogId dialog) const;
    /// Only if it is still the one on view.
    void hide(DialogId dialog);
    void hideGameAlert();
    /// A notice stays, since it tells of something that has happened; a question goes unanswered.
    void hideQuestion();
    /// The tournament alert too, where there is one.
    void hideAllAlerts();

    /// An alert that was filled behind the upright lobby has measured that canvas.
    void layOut();

private:
    DialogId _shown = 0;
    bool _isQuestion = false;
};

} // namespace rummy::table
