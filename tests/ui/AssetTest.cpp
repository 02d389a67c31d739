/*
 * Loads the user interface sheet and the sound libraries that a configuration lists, and checks
 * which lists succeed. Each case writes its entries into appModel.appConfig, and createAssets()
 * runs a new creator over them and returns the events it sent as text. The first test varies the
 * configuration, the second the picture file in the storage directory. The sound manager and the
 * asset paths are global, so they are set up before each load that depends on them.
 */
#include "model/events/AppGameEvent.h"
#include "support/ViewTest.h"
#include "support/qt/Toolkit.h"
#include "ui/QVRummySoundManager.h"
#include "ui/assets/QVAssetCreator.h"
#include "ui/assets/QVAssetModel.h"

namespace rummy::ui {
namespace {

struct AssetLoad : test::ViewTest {
    /// Loads what the configuration lists: "created" or "failed".
    std::string createAssets() {
        QVAssetCreator creator;
        // Both listeners append, so a load that reports twice, or reports both ways, gives a text
        // that matches neither outcome. A load that reports nothing gives an empty one.
        std::string outcome;
        owner.listen(creator, model::AppGameEvent::ALL_ASSETS_CREATED, [&] { outcome += "created"; });
        owner.listen(creator, model::AppGameEvent::ASSETS_FAILED, [&] { outcome += "failed"; });
        creator.createAssets();
        // Lets the load finish while the creator and its listeners still exist.
        clock.advance();
        return outcome;
    }
};

// The member name is a parameter so that a case can ask for one that does not exist.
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
    // Problems with libraries never fail the load: a missing file is passed over and the next
    // entry still loads, while a path with "..", a file that is not XML and the type "code" bring
    // no sounds. The sheet is required, so a missing file, an unknown member or a path into
    // another skin's folder fails. "aboutus" fails too, although the package has a picture of that
    // name.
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
        // The manager is shared by all cases. Without a new one, sounds loaded by an earlier case
        // would still play in those that expect none.
        QVRummySoundManager::getInstance() = {};
        sounds.added.clear();
        EXPECT_EQ(createAssets(), test.outcome);
        EXPECT_EQ(QVRummySoundManager::getInstance().playChannelSound("deal"), test.hasSounds);
    }
}

TEST_F(AssetLoad, TakesTheStoredSheetOnlyWhenItsPictureIsWhole) {
    openCanvas();
    // As on Android: the game reads the storage directory, and the package ships the decoded pixels of its
    // own copy of the sheet, which a damaged copy must not pass for.
    core::GameProps::UI_ASSET_PATH = (storage.storageDirectory() / core::Global::SKIN_ID / "1x/").string();
    const std::filesystem::path package = test::packageDirectory() / core::Global::SKIN_ID / "1x";
    const std::string picture = platform::readFile(package / "NewAppUISpriteSheet.png").bytes;
    const std::string description = platform::readFile(package / "NewAppUISpriteSheet.xml").bytes;
    std::string damaged = picture;
    // Inverting the middle byte always changes it and keeps the file's length, so the damage
    // cannot be noticed by size.
    damaged[damaged.size() / 2] = static_cast<char>(~damaged[damaged.size() / 2]);
    const std::string other = platform::readFile(package / "aboutus.png").bytes;
    struct Case {
        std::string picture, outcome;
    };
    // The last picture is whole but belongs to something else. It loads, which shows that the
    // check is for damage and not for the right content.
    for (const Case& test : std::vector<Case>{{picture, "created"},
                                              {damaged, "failed"},
                                              {picture.substr(0, picture.size() / 2), "failed"},
                                              {other, "created"}}) {
        SCOPED_TRACE(test.picture.size());
        // The file name is appended directly, which is why the path above ends in a slash. An
        // empty result means that the write succeeded.
        ASSERT_EQ(
            platform::writeFile(core::GameProps::UI_ASSET_PATH + "NewAppUISpriteSheet.png", test.picture),
            std::nullopt);
        // The description stays the same in every case, so only the picture decides the outcome.
        ASSERT_EQ(
            platform::writeFile(core::GameProps::UI_ASSET_PATH + "NewAppUISpriteSheet.xml", description),
            std::nullopt);
        appModel.appConfig = core::Xml::parse(fmt::format(
            "<data><Game><SpriteSheets>{}</SpriteSheets></Game></data>", sheet("NewAppUISpriteSheet")));
        const std::string outcome = createAssets();
        EXPECT_EQ(outcome, test.outcome);
        if (outcome == "created") {
            // The atlas is cut from the stored picture: another one leaves out the regions beyond its size.
            const auto size = QVAssetModel::getNewAppUITextureAtlas().getTextures("").size();
            // The sheet's own picture yields more than 100 regions, the smaller one at most 100.
            // This tells the stored picture from the packaged copy, which would give the full
            // number each time.
            EXPECT_EQ(size > 100, test.picture == picture) << size;
        }
        // The next round overwrites both files, so work still running from this one has to end
        // first.
        test::waitForBackgroundWork();
    }
}

} // namespace
} // namespace rummy::ui
