#pragma once

#include "core/Xml.h"
#include "model/view/TextPropVO.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Label.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::ui {

using platform::makeOwned;
using platform::Owned;

/// The base of every view: a container that carries the app's widget factory. Every picture, a plain
/// rectangle too, is cut from the skin's one sprite sheet.
class QVSprite : public platform::Sprite {
public:
    using Button = platform::Button;
    using DisplayObject = platform::DisplayObject;
    using Image = platform::Image;
    using Label = platform::Label;
    using TextPropVO = model::TextPropVO;
    using ToggleButton = platform::ToggleButton;

    // Pictures.

    static platform::Texture getNewAppUITexture(std::string_view name);
    static std::vector<platform::Texture> getNewAppUITextures(std::string_view prefix);
    static Owned<Image> getNewAppUIImage(std::string_view name);
    /// The name of a colour's swatch; the white one for a colour that has none.
    static std::string_view getThemeImage(Color color);
    static Owned<Sprite> getFLRectSprite(double width, double height, Color color);
    static Owned<Sprite> getRectangle(double width, double height, Color fill) {
        return getFLRectSprite(width, height, fill);
    }
    /// A white, sliced region such as "roundedPanel" or "roundedOutline", in any size and colour.
    static Owned<Image> getRoundedRect(double width, double height, Color color,
                                       std::string_view shape = "roundedButton");

    // Texts, which take no touches.

    static TextPropVO getTextVO(const core::Xml& element);
    /// Placed and, if the style says so, shrunk to fit; never bold.
    static Owned<Label> getLabel(const TextPropVO& style);
    /// At the origin; bold if the style says so.
    static Owned<Label> getFLTextField(const TextPropVO& style);
    /// In this box, and shrunk to fit it.
    static Owned<Label> getFittedText(const TextPropVO& style, const platform::Rect& box);

    // Buttons. Each raises `TouchEvent::TAP`.

    static Owned<Button> getFlRectButton(double width, double height, Color color, Color hoverColor);
    /// The caption shrinks if it must.
    static Owned<Button> getFlTextRectButton(double width, double height, Color color, Color hoverColor,
                                             const TextPropVO& style,
                                             const std::optional<TextPropVO>& hoverStyle = {});
    /// Grey while disabled.
    static Owned<Button> getNewAppUIButton(std::string_view name);
    /// With hover, pressed and disabled looks made by filters.
    static Owned<Button> getNewAppUISingleStateButton(std::string_view name);
    static Owned<Button> getNewSingleStateWithDownButton(std::string_view name, std::string_view pressedName);
    /// The caller gives it its selected look with `setDefaultSkin`. The label's width follows its text.
    static Owned<ToggleButton> getNewUISingleStateToggleButton(std::string_view name,
                                                               const std::optional<TextPropVO>& style = {},
                                                               double textOffset = 0);
    /// Cards are drawn larger than their pictures, except for the use "open", the open pile.
    static Owned<Button> getNewUICardButton(std::string_view name, std::string_view use = {});
    /// A touch area.
    static Owned<Button> getTransparentButton(double width, double height);

    // Filters; each replaces the target's previous one.

    static void setTint(DisplayObject& target, Color color, double strength = 1);
    static void setBlackAndWhite(DisplayObject& target, bool isOn);

    static double deg2rad(double degrees);

protected:
    static void playSound(const std::string& name);
};

} // namespace rummy::ui
