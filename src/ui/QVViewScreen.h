#pragma once

#include "ui/QVView.h"

namespace rummy::ui {

/// The base of the full screens, each of which is either in view or parked to the right of the canvas.
class QVViewScreen : public QVView {
public:
    QVViewScreen();

    /// At the element's position for the current orientation, with the vertical letterbox offset added.
    static void setObjectPosition(DisplayObject& object, const core::Xml& element);

    /// Both act at once.
    virtual void animateToView();
    virtual void animateToRight();

protected:
    virtual void onHide() {}
};

} // namespace rummy::ui
