/*
 * Sets up a text input in the light font and fits it to the scaled overlay.
 */
#include "ui/CGTextField.h"

#include "core/Global.h"

namespace rummy::ui {

CGTextField::CGTextField(double width, double height, const std::string& text, platform::Color color,
                         int size, Lines lines)
    : TextInput(width, height, {.font = "lightFont", .size = static_cast<double>(size), .color = color},
                lines) {
    setText(text);
}

void CGTextField::setAlign(platform::Align align) {
    // Works on a copy of the whole format, so font, size and colour survive.
    platform::TextFormat aligned = format();
    aligned.align = align;
    setFormat(std::move(aligned));
}

void CGTextField::placeOnCanvas(platform::Point point) {
    setScale(core::Global::SCALE_FACTOR);
    // At a factor of 2, (100, 50) lands on (200, 100).
    setPosition(point * core::Global::SCALE_FACTOR);
}

} // namespace rummy::ui
