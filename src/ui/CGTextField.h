#pragma once

#include "platform/controls/TextInput.h"
#include "platform/display/Overlaid.h"

namespace rummy::ui {

/// The field in which the player types: centred, in the light font. A view holds it in a
/// `platform::Overlaid`.
class CGTextField : public platform::TextInput {
public:
    CGTextField(double width, double height, const std::string& text = {}, platform::Color color = 0xFFFFFF,
                int size = 40, Lines lines = Lines::One);

    void setAlign(platform::Align align);
    /// Places and scales the field on the overlay so that it stands at this point of the upright canvas.
    void placeOnCanvas(platform::Point point);
};

} // namespace rummy::ui
