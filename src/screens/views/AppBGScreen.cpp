/*
 * Fills the canvas with one rectangle in the theme's background colour, made once in createView
 * and resized in place when the orientation changes, so createView has to run first.
 */
#include "screens/views/AppBGScreen.h"

#include "core/Global.h"
#include "ui/ThemeProps.h"

namespace rummy::screens {

using core::Global;
using ui::ThemeProps;

void AppBGScreen::createView() {
    _background = &addChild(getFLRectSprite(Global::fullWidth(), Global::fullHeight(),
                                            ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
}

void AppBGScreen::onOrientationChange() {
    _background->setSize(Global::fullWidth(), Global::fullHeight());
}

} // namespace rummy::screens
