#pragma once

#include "ui/QVViewScreen.h"

namespace rummy::screens {

/// The bottom-most layer: the whole screen in the theme's colour.
class AppBGScreen : public ui::QVViewScreen {
protected:
    void createView() override;
    void onOrientationChange() override;

private:
    Sprite* _background = nullptr;
};

} // namespace rummy::screens
