#pragma once

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Label.h"

namespace rummy::lobby {

/// Of the grid's titles, amounts and seat counts.
platform::Color gridTextColor();

/// An icon with a figure beside it: the face of a field of the grid, and of a row of its amount pop-up.
class IconFigure : public platform::Sprite {
public:
    static constexpr double HEIGHT = 56;

    explicit IconFigure(double width);

    /// "rs" and "chip" stand for their currency's picture; anything else names a picture.
    void setIconName(std::string_view name);
    void setLabel(std::string text) { _label->setText(std::move(text)); }

private:
    platform::Image* _icon = nullptr;
    platform::Label* _label = nullptr;
};

/// A bordered field of the grid, whose arrow says that there is something else to choose.
class CompactSelectButton : public platform::Button {
public:
    explicit CompactSelectButton(double width = 180);

    IconFigure& face() const { return *_face; }
    void enableArrow(bool isEnabled) { _arrow->setVisible(isEnabled); }

private:
    IconFigure* _face = nullptr;
    platform::Image* _arrow = nullptr;
};

} // namespace rummy::lobby
