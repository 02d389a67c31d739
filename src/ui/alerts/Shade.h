#pragma once

#include "ui/QVSprite.h"

namespace rummy::ui {

/// The black sheet behind a modal window, which takes every touch meant for what lies beneath.
class Shade : public QVSprite {
public:
    explicit Shade(double alpha = 0.6);

    /// Stretches it over the whole screen, from its own position; to be called again when the canvas turns.
    void coverCanvas();
};

} // namespace rummy::ui
