#pragma once

#include "ui/QVSprite.h"

namespace rummy::lobby {

/// A caption that is coloured and underlined while selected. A tap raises `AppUIEvent::TAB_BUTTON_CLICKED`
/// with its number.
class UnderlinedTab : public ui::QVSprite {
public:
    static constexpr double WIDTH = 180;

    int btnIndex() const { return _btnIndex; }
    void setSelected(bool selected);

protected:
    UnderlinedTab(const TextPropVO& textVO, int btnIndex, ui::Color selectedColor, double touchHeight,
                  double underlineY);

private:
    int _btnIndex;
    ui::Color _selectedColor;
    Label* _label = nullptr;
    Image* _underline = nullptr;
};

/// One main tab of the lobby.
class MainTabButton : public UnderlinedTab {
public:
    MainTabButton(const std::string& label, int btnIndex, ui::Color selectedColor);
};

/// One tab of a second-level strip.
class SubTabButton : public UnderlinedTab {
public:
    static constexpr double HEIGHT = 58;

    SubTabButton(const std::string& label, int btnIndex, ui::Color selectedColor, double width = WIDTH);
};

} // namespace rummy::lobby
