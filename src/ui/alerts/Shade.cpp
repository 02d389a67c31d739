/*
 * Stretches a one-unit black sheet over the canvas, so a turn needs only a new size.
 */
#include "ui/alerts/Shade.h"

#include "core/Global.h"

namespace rummy::ui {

Shade::Shade(double alpha) {
    addChild(getFLRectSprite(1, 1, ThemeProps::BLACK_COLOR));
    setAlpha(alpha);
    coverCanvas();
}

void Shade::coverCanvas() {
    setSize(core::Global::fullWidth(), core::Global::fullHeight());
}

} // namespace rummy::ui
