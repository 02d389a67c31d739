/*
 * Flips a check box when a touch begins and reports its label when that touch ends. `_isToggled`
 * holds the state that the next press inverts, apart from what the box shows. `_isPressed` ties
 * the end of a touch to a beginning that was accepted.
 */
#include "ui/SortButton.h"

#include "model/events/AppUIEvent.h"

namespace rummy::ui {

using platform::TouchPhase;

namespace {

constexpr double LABEL_OFFSET = 40;

} // namespace

void SortButton::setSelected(bool selected) {
    if (_btn)
        _btn->setSelected(selected);
}

void SortButton::createView() {
    auto toggle = getNewUISingleStateToggleButton("toggleUnselected", textVO, LABEL_OFFSET);
    toggle->setDefaultSkin(getNewAppUIImage("toggleSelected"));
    useToggle(std::move(toggle));
}

void SortButton::useToggle(Owned<ToggleButton> toggle) {
    _label = textVO.text;
    _btn = &_container->addChild(std::move(toggle));
    // A box that also switched itself on the tap would undo the flip made when the touch began.
    _btn->setSwitchesOnTap(false);
    listen(*_btn, platform::TouchEvent::TOUCH, [this](const platform::Touch& touch) { handleTouch(touch); });
}

void SortButton::handleTouch(const platform::Touch& touch) {
    if (touch.phase == TouchPhase::Began && _btn->isEnabled()) {
        // Stays unset on a disabled box, so the end of that touch raises nothing.
        _isPressed = true;
        flip();
    } else if (touch.phase == TouchPhase::Ended && std::exchange(_isPressed, false)) {
        dispatch(model::AppUIEvent::SORT_BUTTON_CLICKED, _label);
    } else if (touch.phase == TouchPhase::Cancelled && std::exchange(_isPressed, false)) {
        // The owner will not hear of this press, so it must not show either.
        flip();
    }
}

void SortButton::flip() {
    _isToggled = !_isToggled;
    _btn->setSelected(_isToggled);
}

} // namespace rummy::ui
