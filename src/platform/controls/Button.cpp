/*
 * Touch, hover and enabled changes each set a flag and then call showSkin, which derives the state
 * afresh and leaves just the matching skin visible. The skins are ordinary children of the button,
 * and the pointers kept to them change together with the child in replaceSkin.
 */
#include "platform/controls/Button.h"

namespace rummy::platform {

Button::Button() {
    listen(*this, TouchEvent::TOUCH, [this](const Touch& touch) {
        const bool isHeld = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
        // A held finger that slides off lets the button up, and sliding back presses it again.
        _isDown = isHeld && covers(globalToLocal(touch.stagePoint));
        showSkin();
    });
}

void Button::setDefaultSkin(Owned<DisplayObject> skin) {
    replaceSkin(_defaultSkin, std::move(skin));
}

void Button::setSkin(ButtonState state, Owned<DisplayObject> skin) {
    replaceSkin(_skins.at(static_cast<std::size_t>(state)), std::move(skin));
}

DisplayObject* Button::currentSkin() const {
    // A selected toggle skips its state skins here and so falls through to the default one.
    DisplayObject* own = usesStateSkins() ? _skins.at(static_cast<std::size_t>(state())) : nullptr;
    return own ? own : _defaultSkin;
}

ButtonState Button::state() const {
    // The order ranks the states: disabled hides a press, and a press hides hovering.
    if (!_isEnabled)
        return ButtonState::Disabled;
    if (_isDown)
        return ButtonState::Down;
    return _isHovered ? ButtonState::Hover : ButtonState::Up;
}

void Button::setEnabled(bool enabled) {
    _isEnabled = enabled;
    showSkin();
}

void Button::showSkin() {
    const DisplayObject* current = currentSkin();
    for (DisplayObject* skin : {_skins[0], _skins[1], _skins[2], _skins[3], _defaultSkin})
        if (skin)
            skin->setVisible(skin == current);
}

bool Button::covers(Point point) const {
    const Rect box = localBounds();
    // The margin counts on both sides: a box from 0 to 40 with a margin of 10 covers -10 to 50.
    return Rect{box.x - _touchMargin, box.y - _touchMargin, box.width + 2 * _touchMargin,
                box.height + 2 * _touchMargin}
        .contains(point);
}

bool Button::handleTap() {
    if (_isEnabled) {
        // Comes before the event, so that listeners already see a toggle's new selection.
        onTapped();
        dispatch(TouchEvent::TAP);
    }
    return true;
}

void Button::setHovered(bool hovered) {
    _isHovered = hovered;
    showSkin();
}

void Button::replaceSkin(DisplayObject*& place, Owned<DisplayObject> skin) {
    if (place)
        removeChild(*place);
    // Index 0 keeps the skin beneath labels and icons; a null skin just empties the place.
    place = skin ? &addChildAt(std::move(skin), 0) : nullptr;
    showSkin();
}

void ToggleButton::setSelected(bool selected) {
    _isSelected = selected;
    showSkin();
}

void ToggleButton::onTapped() {
    if (_switchesOnTap)
        setSelected(!_isSelected);
}

} // namespace rummy::platform
