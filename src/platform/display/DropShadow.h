#pragma once

#include "platform/display/Sprite.h"

namespace rummy::platform {

/// The soft shadow of a panel, to be added beneath it. It takes no touches, and measures as the panel does.
class DropShadow : public Sprite {
public:
    explicit DropShadow(const Rect& panel = {});

    void setPanel(const Rect& panel);
    Rect localBounds() const override { return _panel; }

private:
    Rect _panel;
    DisplayObject* _blur;
};

} // namespace rummy::platform
