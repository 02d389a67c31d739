#pragma once

#include "model/view/ButtonVO.h"
#include "table/controller/TableTopic.h"

#include <vector>

namespace rummy::table {

/// The table's one game alert, in which a newer dialog replaces an older one and leaves it unanswered.
class TableAlerts : public TableTopic {
public:
    explicit TableAlerts(TableParts& parts) : TableTopic(parts) {}

    /// A button closes the alert after its action.
    void showConfirmAlert(const std::string& message, const std::vector<model::ButtonVO>& buttons);
    /// With "Ok".
    void showGameAlert(const std::string& message, platform::Callback onOk = {});
    /// With "Yes" and "No".
    void ask(const std::string& question, platform::Callback onYes);
    void hideGameAlert();
    /// The tournament alert too, where there is one.
    void hideAllAlerts();

    /// An alert that was filled behind the upright lobby has measured that canvas.
    void layOut();
};

} // namespace rummy::table
