#pragma once

#include "model/lobby/Filters.h"
#include "ui/QVViewComp.h"

namespace rummy::ui {

/// A labelled check box. It switches when a touch begins, and raises `AppUIEvent::SORT_BUTTON_CLICKED` with
/// its label when the touch ends.
class SortButton : public QVViewComp {
public:
    /// What shows.
    bool isSelected() const { return _btn && _btn->isSelected(); }
    void setSelected(bool selected);
    /// What the next press inverts; an owner that sets a state sets both.
    void setToggled(bool toggled) { _isToggled = toggled; }

    void enableButton() { _btn->setEnabled(true); }
    void disableButton() { _btn->setEnabled(false); }

    /// The label's style; read at the build.
    TextPropVO textVO;
    /// What the button stands for; kept for the owner.
    model::SortSelectionVO btnVO;

protected:
    void createView() override;
    /// Makes this the check box, whose label is the text of `textVO`.
    void useToggle(Owned<ToggleButton> toggle);

    ToggleButton* _btn = nullptr;

private:
    void handleTouch(const platform::Touch& touch);
    void flip();

    std::string _label;
    bool _isToggled = false;
    bool _isPressed = false;
};

} // namespace rummy::ui
