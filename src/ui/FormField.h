#pragma once

#include "platform/display/Overlaid.h"
#include "ui/CGTextField.h"
#include "ui/QVSprite.h"

namespace rummy::ui {

/// The place of a text input in a form. The input itself lies on the overlay, above everything, so it is
/// there only while the form allows it and nothing covers this place. Meanwhile a label stands in for it.
class FormField : public QVSprite {
public:
    using Lines = CGTextField::Lines;

    /// `hint` shows while the field is empty and lacks the focus.
    FormField(platform::Size size, Color color, int fontSize, const TextPropVO& hint = {},
              Lines lines = Lines::One);

    /// For its events and its limits.
    CGTextField& input() const { return *_input; }
    std::string text() const { return _input->text(); }
    void setText(const std::string& text);
    void setMasked();

    /// Whether the form lets the player type.
    void setActive(bool active);
    /// Takes the keyboard now, or as soon as the input is on the overlay.
    void setFocus();
    /// Moves the place and the input with it. The place must stand upright on the screen.
    void placeAt(platform::Point point);

    platform::Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

private:
    void onRetire() override { _input.reset(); }
    void refresh();
    void refreshLabels();

    platform::Size _size;
    platform::Overlaid<CGTextField> _input;
    Label* _hint;
    Label* _standIn;
    platform::Slot _watching;
    bool _isMasked = false;
    bool _wantsFocus = false;
};

} // namespace rummy::ui
