#pragma once

#include "ui/QVSprite.h"

namespace rummy::platform {
class DropShadow;
}

namespace rummy::lobby {

/// One entry of a menu. A tap raises `GameUIEvent::MENU_BUTTON_CLICKED` with its id.
class MenuButtonItem : public ui::QVSprite {
public:
    explicit MenuButtonItem(const core::Xml& item);

    const std::string& buttonId() const { return _buttonId; }
    void setEnabled(bool enabled);

private:
    void onTap();

    std::string _buttonId;
    /// With two or more, the entry is the switch for the bet details.
    std::vector<std::string> _arrLabels;
    Button* _button = nullptr;
    Label* _label = nullptr;
};

/// The panel of one menu, made of the configuration's `Item` elements.
class SlideMenu : public ui::QVSprite {
public:
    static constexpr double WIDTH = 400;

    explicit SlideMenu(const std::vector<core::Xml>& items);

    /// "Back to Game" needs an open table.
    void checkMenuStatus(std::size_t gamesCount);
    void layOut(double height);

private:
    platform::DropShadow* _shadow = nullptr;
    Sprite* _background = nullptr;
    Image* _logo = nullptr;
    std::vector<MenuButtonItem*> _entries;
};

} // namespace rummy::lobby
