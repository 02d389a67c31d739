#pragma once

#include "screens/router/Topic.h"

#include <map>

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

    /// By the id that the configuration gives the entry.
    std::map<std::string, platform::Callback> _entries;
};

} // namespace rummy::screens
