#pragma once

#include "platform/controls/List.h"
#include "ui/QVSprite.h"

// The colours and small parts that the lobby's views have in common.
namespace rummy::lobby {

using platform::Owned;

/// Of names and figures on white.
ui::Color accentColor();
/// The width between the lobby's margins.
double contentWidth();

/// Adds a text that shrinks to fit a box.
platform::Label& addText(platform::Sprite& parent, const model::TextPropVO& style, const platform::Rect& box);
/// Adds a picture as a button around this point, with a touch area fit for a finger.
platform::Button& addIconButton(platform::Sprite& parent, std::string_view icon, platform::Point center,
                                double scale = 1);
/// A button in the skin's join colours, as large as the style's box.
Owned<platform::Button> makeJoinButton(const model::TextPropVO& style);
/// An empty list with its floating scroll bar.
Owned<platform::List> makeList(platform::Size size);

/// Only where real money may be shown as such: iOS presents it as chips.
bool showsRupee(std::string_view betIconType);

/// The rupee sign or the chip before an amount, centred on its origin.
class CurrencyIcon : public ui::QVSprite {
public:
    CurrencyIcon();

    void showRupee(bool isRupee);

private:
    Image& _rupee;
    Image& _chip;
};

} // namespace rummy::lobby
