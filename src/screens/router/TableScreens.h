#pragma once

#include "screens/router/Topic.h"
#include "ui/QVViewComp.h"

namespace rummy::screens {

/// The open tables, and the switch between them, in landscape under the title bar, and the upright lobby.
class TableScreens : public Topic {
public:
    explicit TableScreens(Router& router);

    std::size_t count() const { return _gameScreensList.size(); }

    /// The tables keep running out of sight.
    void handleBackToLobby();
    /// Says why no further table was opened.
    void showMultipleTableAlert(const std::string& text);

private:
    /// Oldest first; they are children of the router.
    std::vector<ui::QVViewComp*> _gameScreensList;
};

} // namespace rummy::screens
