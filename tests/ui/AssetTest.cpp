#include "model/events/AppGameEvent.h"
#include "support/ViewTest.h"
#include "ui/QVRummySoundManager.h"
#include "ui/assets/QVAssetCreator.h"

namespace rummy::ui {
namespace {

using AssetLoad = test::ViewTest;

std::string sheet(std::string_view file, std::string_view member = "newAppUISprite") {
    return fmt::format(R"(<SpriteSheet name="{}" xmlname="newAppUIXML">{}</SpriteSheet>)", member, file);
}

TEST_F(AssetLoad, NeedsItsSheetButNotItsSoundsAndStaysInsideItsFolders) {
    openCanvas();
    const std::string shipped = sheet("NewAppUISpriteSheet");
    struct Case {
        std::string sheets, libraries, outcome;
        bool hasSounds = false;
    };
    for (
        const Case& test : std::vector<Case>{
            {shipped, "", "created"},
            {shipped,
             R"(<WispAsset name="gone.xml" type="asset"/><WispAsset name="SoundLibrary.xml" type="common"/>)",
             "created", true},
            {shipped, R"(<WispAsset name="../common/SoundLibrary.xml" type="asset"/>)", "created"},
            {shipped,
             R"(<WispAsset name="RummyApp.so" type="common"/><WispAsset name="SoundLibrary.xml" type="code"/>)",
             "created"},
            {"", "", "failed"},
            {sheet("Missing"), "", "failed"},
            {sheet("aboutus"), "", "failed"},
            {sheet("../../kesto/1x/NewAppUISpriteSheet"), "", "failed"},
            {sheet("NewAppUISpriteSheet", "other"), "", "failed"}}) {
        SCOPED_TRACE(test.sheets + test.libraries);
        appModel.appConfig = core::Xml::parse(fmt::format(
            "<data><Game><SpriteSheets>{}</SpriteSheets><WispAssets>{}</WispAssets></Game></data>",
            test.sheets, test.libraries));
        QVRummySoundManager::getInstance() = {};
        sounds.added.clear();
        QVAssetCreator creator;
        std::string outcome;
        owner.listen(creator, model::AppGameEvent::ALL_ASSETS_CREATED, [&] { outcome += "created"; });
        owner.listen(creator, model::AppGameEvent::ASSETS_FAILED, [&] { outcome += "failed"; });

        creator.createAssets();
        clock.advance();

        EXPECT_EQ(outcome, test.outcome);
        EXPECT_EQ(QVRummySoundManager::getInstance().playChannelSound("deal"), test.hasSounds);
    }
}

} // namespace
} // namespace rummy::ui
