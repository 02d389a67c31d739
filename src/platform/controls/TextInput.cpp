/*
 * Presents a QML item as a display object. Text, look and focus go straight to the editor's
 * properties, so the editor holds the text and no copy is kept here. The editor is the item itself
 * for one line, and an inner item of the text area for many. Its signals become events that are
 * dispatched later.
 */
#include "platform/controls/TextInput.h"

#include "platform/display/QmlItems.h"

#include <QFont>
#include <QQuickItem>

namespace rummy::platform {

TextInput::TextInput(double width, double height, TextFormat format, Lines lines)
    : DisplayObject(createQmlItem(lines == Lines::One ? "LineInput" : "TextArea")),
      _editor(lines == Lines::One ? &item() : item().property("editor").value<QQuickItem*>()) {
    item().setSize({width, height});
    setFormat(std::move(format));

    // The editor is still at work when it signals, so a listener that closes the form must hear of it
    // afterwards.
    const auto announce = [this](const Event<>& event) { later([this, event] { dispatch(event); }); };
    QObject::connect(_editor, &QQuickItem::activeFocusChanged,
                     [announce](bool has) { announce(has ? FOCUS_IN : FOCUS_OUT); });
    QmlSignal::connect(*_editor, SIGNAL(textChanged()), [this, announce] {
        // The flag is read while the signal is being handled, not in the delayed dispatch, by
        // which time setText would have cleared it again.
        if (!_isBeingSet)
            announce(CHANGE);
    });
    if (lines == Lines::One)
        QmlSignal::connect(*_editor, SIGNAL(accepted()), [announce] { announce(ENTER); });
}

TextInput::~TextInput() {
    // The handlers point to this object, so the editor must fall silent before it is torn down.
    _editor->blockSignals(true);
}

std::string TextInput::text() const {
    return _editor->property("text").toString().toStdString();
}

void TextInput::setText(const std::string& text) {
    _isBeingSet = true;
    _editor->setProperty("text", QString::fromStdString(text));
    _isBeingSet = false;
}

void TextInput::setFormat(TextFormat format) {
    _format = std::move(format);
    _editor->setProperty("font", _format.toolkitFont());
    _editor->setProperty("color", QColor(_format.color));
    _editor->setProperty("horizontalAlignment", _format.toolkitAlignment());
}

void TextInput::setDisplayAsPassword(bool masked) {
    _editor->setProperty("echoMode", masked ? "Password" : "Normal");
}

void TextInput::setMaxChars(int count) {
    _editor->setProperty("maximumLength", count);
}

bool TextInput::hasFocus() const {
    return _editor->hasActiveFocus();
}

void TextInput::setFocus() {
    _editor->forceActiveFocus();
}

Rect TextInput::localBounds() const {
    return {0, 0, item().width(), item().height()};
}

void TextInput::setWidth(double width) {
    // The item's size is taken before scaling: at a scale of 2, a width of 100 sets the item to
    // 50.
    item().setWidth(width / scaleX());
}

void TextInput::setHeight(double height) {
    item().setHeight(height / scaleY());
}

} // namespace rummy::platform
