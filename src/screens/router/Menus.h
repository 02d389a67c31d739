#pragma once

#include "screens/router/Topic.h"

#include <functional>
#include <map>

namespace rummy::table {
class QVRummyGameScreen;
}

namespace rummy::screens {

/// Carries out what the player picks from the slide menu and the title bar.
class Menus : public Topic {
public:
    explicit Menus(Router& router);

    void showUserAccounts();

private:
    /// Closes the menu if it is open.
    void showLeftMenu();
    void showMyTables();
    void onMenuButtonClicked(const std::string& id);
    void showAboutUs();
    void toggleCompactView();
    void toggleReportProblem(table::QVRummyGameScreen& screen);
    /// An entry that acts on the current table, and does nothing without one.
    platform::Callback atTable(std::function<void(table::QVRummyGameScreen&)> action);

    /// By the id that the configuration gives the entry.
    std::map<std::string, platform::Callback> _entries;
};

} // namespace rummy::screens
