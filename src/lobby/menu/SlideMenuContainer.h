#pragma once

#include "ui/QVViewComp.h"

namespace rummy::lobby {

class SlideMenu;

/// Shows the lobby's or the table's menu at one side, over a clear veil whose tap raises
/// `GameUIEvent::SLIDE_MENU_CLOSE`. It starts hidden, and builds each menu when that is first asked for.
class SlideMenuContainer : public ui::QVViewComp {
public:
    enum class Menu { Lobby, Game };

    /// "left", or anything else for the right side.
    explicit SlideMenuContainer(std::string menuType);

    void show(Menu menu, std::size_t gamesCount);
    void hide() { setVisible(false); }

private:
    void createView() override;
    SlideMenu& panelOf(Menu menu);

    std::string _menuType;
    Button* _veil = nullptr;
    std::map<Menu, SlideMenu*> _panels;
};

} // namespace rummy::lobby
