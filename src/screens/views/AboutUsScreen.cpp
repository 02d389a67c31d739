/*
 * Builds a modal panel with a Close button and puts off the rest until it is wanted. The first
 * show that finds the view built adds the picture, and the version text waits in turn until that
 * picture has loaded. If the picture never loads, no version is shown.
 */
#include "screens/views/AboutUsScreen.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Text.h"
#include "model/events/AppUIEvent.h"
#include "screens/views/ImageComp.h"
#include "ui/Layout.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::screens {

using ui::GenericPopBg;
using ui::ThemeProps;

namespace {

constexpr platform::Size PANEL{625, 500};
constexpr platform::Size PICTURE{560, 320};
constexpr double PICTURE_DROP = 50;

} // namespace

AboutUsScreen::AboutUsScreen()
    : ModalPanel(PANEL, "About us", ThemeProps::getThemeColor(ThemeProps::BG_COLOR), 0.3) {}

void AboutUsScreen::createView() {
    ModalPanel::createView();

    Button& close = _panel->addChild(getNewAppUIButton("Close"));
    close.setScale(0.7);
    close.setTouchMargin(core::Global::PADDING);
    setTint(close, ThemeProps::BLACK_COLOR);
    // The same inset is used from the top and from the right: the panel's padding plus half of
    // what the header's height leaves over the button's.
    const double inset = GenericPopBg::PADDING + (GenericPopBg::HEADER_HEIGHT - close.height()) / 2;
    close.setPosition(PANEL.width - inset - close.width(), inset);
    listen(close, platform::TouchEvent::TAP, [this] { hide(); });
}

void AboutUsScreen::show() {
    // The order of the two tests matters: addPicture needs the panel, so a show before the view is
    // built must not use up the flag.
    if (isBuilt() && !std::exchange(_hasPicture, true))
        addPicture();
    setVisible(true);
}

void AboutUsScreen::addPicture() {
    auto& picture =
        _panel->add<ImageComp>(core::GameProps::UI_ASSET_PATH + "aboutus.png", PICTURE.width, PICTURE.height);
    // The picture lands at x (625 - 560) / 2 = 32.5 and y (500 - 320) / 2 + 50 = 140, which leaves
    // room above it for the version line at 75 to 125.
    picture.setPosition((PANEL.width - PICTURE.width) / 2,
                        (PANEL.height - PICTURE.height) / 2 + PICTURE_DROP);
    listen(picture, model::AppUIEvent::IMAGECOMP_IMAGE_LOADED, [this, left = picture.x()] {
        // What follows the first underscore is dropped, so "3.1_beta" would show as 3.1.
        const std::string version = core::split(core::Global::gameVersion, '_').front();
        addText(ui::textStyle("AboutUsText.VersionTxt", "App Version : " + version),
                {left, 75, PICTURE.width, 50});
    });
}

} // namespace rummy::screens
