/*
 * Builds the view once, creating the container first, so `isBuilt()` already holds inside
 * `createView()`.
 */
#include "ui/QVView.h"

namespace rummy::ui {

void QVView::onAddedToStage() {
    if (isBuilt())
        return;
    _container = &add<Sprite>();
    listen(*parent(), _orientationEvent, [this] { onOrientationChange(); });
    createView();
}

} // namespace rummy::ui
