/*
 * Swaps a live text input on the overlay for a plain label whenever the input may not be there.
 * Changes of activity, focus, place or stacking all lead to refresh, which alone attaches or
 * detaches the input and then updates the labels. The input keeps the text throughout; the labels
 * only mirror it.
 */
#include "ui/FormField.h"

#include "core/Global.h"
#include "core/Text.h"

namespace rummy::ui {

using platform::Stage;

namespace {

std::string bullets(std::size_t count) {
    std::string text;
    while (count-- > 0)
        text += "•";
    return text;
}

} // namespace

FormField::FormField(platform::Size size, Color color, int fontSize, const TextPropVO& hint, Lines lines)
    : _size(size), _hint(&addChild(getLabel(hint))) {
    _hint->setSize(size.width, size.height);

    _input.emplace(size.width, size.height, "", color, fontSize, lines).setAlign(platform::Align::Left);
    _standIn = &add<Label>(size.width, size.height, "", _input->format());
    if (lines == Lines::Many)
        for (Label* label : {_hint, _standIn})
            label->setVerticalAlign(platform::VerticalAlign::Top);

    for (const auto& event : {CGTextField::FOCUS_IN, CGTextField::FOCUS_OUT})
        listen(*_input, event, [this] { refreshLabels(); });
}

void FormField::setText(const std::string& text) {
    _input->setText(text);
    refreshLabels();
}

void FormField::setMasked() {
    _isMasked = true;
    _input->setDisplayAsPassword(true);
}

void FormField::setActive(bool active) {
    // The handle is also the active flag that refresh tests, so it must be set before that call.
    _watching =
        active ? listen(Stage::current(), Stage::RESTACKED, [this] { refresh(); }) : platform::Handle{};
    refresh();
    // Cleared after refresh, which may just have noted the focus of an input it took away.
    _wantsFocus = _wantsFocus && active;
}

void FormField::setFocus() {
    _wantsFocus = true;
    refresh();
}

void FormField::placeAt(platform::Point point) {
    setPosition(point);
    refresh();
}

void FormField::refresh() {
    if (_watching.isActive() && isShowing() && !stage()->isCovered(*this)) {
        _input->setScale(core::Global::SCALE_FACTOR);
        _input->setPosition(localToGlobal({}));
        _input.attach();
        if (std::exchange(_wantsFocus, false))
            _input->setFocus();
    } else if (_input.isAttached()) {
        // Remembered so that the input gets the focus back once it is uncovered.
        _wantsFocus = _input->hasFocus();
        // An input keeps its focus through a detour off the overlay, and would come back with it.
        if (_wantsFocus)
            Stage::current().clearFocus();
        _input.detach();
    }
    refreshLabels();
}

void FormField::refreshLabels() {
    const std::string typed = text();
    _hint->setVisible(typed.empty() && !_input->hasFocus());
    _standIn->setVisible(!_input.isAttached());
    // Bullets are counted by character, not by byte, to match what was typed.
    if (_standIn->isVisible())
        _standIn->setText(_isMasked ? bullets(core::characterCount(typed)) : typed);
}

} // namespace rummy::ui
