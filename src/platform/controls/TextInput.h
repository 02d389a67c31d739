#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace rummy::platform {

/// A field that the player types in. It belongs on the overlay: hold it in an `Overlaid`.
class TextInput : public DisplayObject {
public:
    enum class Lines { One, Many };

    static constexpr Event<> FOCUS_IN{"focusIn"};
    static constexpr Event<> FOCUS_OUT{"focusOut"};
    /// The player has changed the text.
    static constexpr Event<> CHANGE{"change"};
    /// Enter was pressed in a field of one line.
    static constexpr Event<> ENTER{"enter"};

    TextInput(double width, double height, TextFormat format, Lines lines = Lines::One);
    ~TextInput() override;

    std::string text() const;
    void setText(const std::string& text);
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);

    /// These two are for a field of one line.
    void setDisplayAsPassword(bool masked);
    void setMaxChars(int count);

    bool hasFocus() const;
    void setFocus();

    Rect localBounds() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    TextFormat _format;
    QQuickItem* _editor;
    bool _isBeingSet = false;
};

} // namespace rummy::platform
