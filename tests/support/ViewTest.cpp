/*
 * Sets up what a view needs to stand alone: the skin's configuration, themes, fonts and assets,
 * then a canvas scaled to the screen. The skin is located before its files are read, and the
 * configuration is loaded before the themes are made. Most of this is global state, which the next
 * call sets again.
 */
#include "support/ViewTest.h"

#include "ui/QVRummySoundManager.h"
#include "ui/assets/QVAssetCreator.h"
#include "ui/assets/QVAssetModel.h"

namespace rummy::test {

using core::GameProps;
using core::Global;

// Leaves out the orientation, so both orientations of a setup share a name.
std::string ViewSetup::name() const {
    return fmt::format("{}-{}x{}", skin, screen.width, screen.height);
}

std::vector<ViewSetup> ViewSetup::all(bool isLandscape) {
    std::vector<ViewSetup> setups;
    // Sizes stay upright for landscape too, because openCanvas() turns the canvas and not the
    // window.
    for (const char* skin : {"fenwa", "orbel", "kesto"})
        for (const platform::Size screen : {platform::Size{640, 960}, platform::Size{1080, 2340}})
            setups.push_back({skin, screen, isLandscape});
    return setups;
}

platform::Sprite& ViewTest::openCanvas(const ViewSetup& setup) {
    canvas = &phone.open(setup.screen).add<platform::Sprite>();

    // On iOS the game's files are read from the package itself.
    const std::string system = std::exchange(Global::APP_FOR, "ios");
    Global::SKIN_ID = setup.skin;
    GameProps::locateSkin();
    Global::APP_FOR = system;
    appModel.appConfig = core::Xml::parse(platform::readFile(GameProps::ASSET_PATH + "AppConfig.xml").bytes);
    appModel.langConfig =
        core::Xml::parse(platform::readFile(GameProps::LANGUAGE_PATH + "LangConfig.xml").bytes);
    ui::ThemeProps::createGameThemes();
    ui::QVRummySoundManager::getInstance() = {};
    ui::AppAssetModel::createFonts();
    ui::QVAssetCreator assets;
    assets.createAssets();
    clock.advance();
    EXPECT_EQ(assets.error(), "");

    // Set afresh, since an earlier landscape setup leaves the two swapped.
    Global::APP_WIDTH = 640;
    Global::APP_HEIGHT = 960;
    Global::fitToScreen(setup.screen.width, setup.screen.height);
    canvas->setScale(Global::SCALE_FACTOR);
    GameProps::APP_ORIENTATION =
        setup.isLandscape ? core::Orientation::Landscape : core::Orientation::Portrait;
    if (setup.isLandscape) {
        std::swap(Global::APP_WIDTH, Global::APP_HEIGHT);
        std::swap(Global::X_ADJUST_VALUE, Global::Y_ADJUST_VALUE);
        canvas->setRotation(ui::QVSprite::deg2rad(90));
        // The quarter turn about the origin puts the canvas left of the screen, and this brings it
        // back: at scale 1 on 640x960, the corner (960, 640) turns to (-640, 960) and lands at (0,
        // 960).
        canvas->setX(setup.screen.width);
    }
    return *canvas;
}

} // namespace rummy::test
