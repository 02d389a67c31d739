#include "launcher/RummyAppContainer_Fenwa.h"
#include "launcher/UpdateList.h"
#include "support/PlatformTest.h"

namespace rummy::launcher {
namespace {

using core::ShellEvent;
using platform::pathExists;
using platform::readFile;
using test::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

struct Entry {
    std::string folder, name, version = "2.4.0", scheme = "https";
};

const Entry MODULE{"common", "RummyApp.so", "2.4.6"};
const Entry TABLES{"fenwa/", "tables.json"};
const Entry NEW_MODULE{"common", "RummyApp.so", "2.4.10"};
const Entry NEW_TABLES{"fenwa/", "tables.json", "2.4.1"};

std::string list(const std::vector<Entry>& entries, std::string_view version = R"(<Version id="2.4.5"/>)") {
    std::string files;
    for (const Entry& entry : entries)
        files += fmt::format(R"(<file version="{}" path="{}">{}://assets/{}</file>)", entry.version,
                             entry.folder, entry.scheme, entry.name);
    return fmt::format("<data>{}<apkPath>https://store/new</apkPath><AppFiles>{}</AppFiles></data>", version,
                       files);
}

std::vector<core::StartParameters> starts;

platform::Owned<platform::Sprite> startModule(const core::StartParameters& parameters) {
    starts.push_back(parameters);
    return platform::makeOwned<platform::Sprite>();
}

/// A small package, whose module is a signed text.
struct Launcher : test::PlatformTest {
    Launcher() {
        put(package / "deployment.xml",
            "<d><LogHost>https://log</LogHost><AssetServer>https://assets</AssetServer>"
            "<DownloadLink>https://store/first</DownloadLink></d>");
        put(package / MODULE_FILE, signModule("first code", "shell 1", key));
        for (const std::string skin : {"fenwa", "kesto"}) {
            put(package / skin / "version.xml", list({MODULE, {skin + "/", "tables.json"}}));
            put(package / skin / "tables.json", "first tables");
        }
        network.route("RummyApp.so", Reply{signModule("second code", "shell 1", key)});
        network.route("tables.json", Reply{"second tables"});
    }

    static void put(const std::filesystem::path& file, std::string_view bytes) {
        ASSERT_FALSE(platform::writeFile(file, bytes));
    }

    void open() {
        starts.clear();
        runningCode.clear();
        phone.open({640, 960}).add<RummyAppContainer_Fenwa>(build, false, [this](std::string_view code) {
            runningCode = code;
            return startModule;
        });
        announcements = 0;
        owner.listen(phone.stage(), ShellEvent::SHOW_EXIT_APP_ALERT, [this] { ++announcements; });
    }

    void start() {
        open();
        clock.advance(1s);
    }

    /// As the running module does, once it has its own screen up and the player is at no table.
    void checkServer(const std::string& serverList) {
        network.route("https://assets/mobileappsv2/fenwa/update.xml", Reply{serverList});
        phone.stage().dispatch(ShellEvent::REMOVE_UPDATER_MOVIE);
        phone.stage().dispatch(ShellEvent::CHECK_FOR_UPDATE_XML);
        clock.advance(1s);
    }

    void startWithPending(const std::vector<Entry>& entries) {
        start();
        put(stored / "fenwa/update.xml", list(entries));
        start();
    }

    std::string tables() const { return readFile(stored / "fenwa/tables.json").bytes; }

    const PrivateKey key = makePrivateKey();
    const std::filesystem::path package = temporary.path() / "package";
    const std::filesystem::path stored = storage.storageDirectory();
    platform::Storage smallPackage{package, stored};
    ShellState build{"2.4.5", "fenwa", "cash", "android", publicKeyOf(key)};
    std::string runningCode;
    /// How often this run has asked the player to relaunch.
    int announcements = 0;
};

TEST(Versions, AreComparedPartByPart) {
    for (const auto& [higher, lower] : {std::pair{"2.5.0", "2.4.11"},
                                        {"2.4.10", "2.4.9"},
                                        {"2.5", "2.4.5"},
                                        {"2.4.0.1", "2.4"},
                                        {"1", ""}}) {
        EXPECT_TRUE(isHigherVersion(higher, lower)) << higher;
        EXPECT_FALSE(isHigherVersion(lower, higher)) << higher;
    }
    for (const auto& [one, other] : {std::pair{"2.4", "2.4.0"}, {"3.x", "2.4.5"}})
        EXPECT_FALSE(isHigherVersion(one, other) || isHigherVersion(other, one)) << one;
}

TEST(GameFiles, LieInTheirFolderUnderTheNameOfAFile) {
    const std::filesystem::path storage = "/data/rummy-client";
    const auto placeOf = [&](std::string address, std::string folder) {
        return GameFile{.address = std::move(address), .folder = std::move(folder)}.pathIn(storage);
    };
    EXPECT_EQ(placeOf("https://assets/tables.json", "fenwa/"), storage / "fenwa/tables.json");
    for (const auto& [address, folder] : {std::pair{"https://assets/..", "fenwa/lang/eng"},
                                          {"https://assets/.", "fenwa/1x"},
                                          {"https://assets/", "fenwa"},
                                          {"https://assets/tables.json", "../escaped"}})
        EXPECT_EQ(placeOf(address, folder), std::nullopt) << address << " in " << folder;
}

TEST_F(Launcher, SeedsAtTheFirstStartAndAppliesAnAnnouncedListAtTheNext) {
    put(stored / "leftover", "x");
    start();
    EXPECT_THAT(starts, ElementsAre(core::StartParameters{"2.4.5_NA", "fenwa", "android", "cash"}));
    EXPECT_FALSE(pathExists(stored / "leftover"));
    EXPECT_TRUE(phone.shows("Loading") && device.isKeptAwake);
    EXPECT_EQ(network.requestsTo("https://log/logs/log.php").front().form()["logtext"],
              "[ fenwa_Mobile 2.4.5] - Update started");

    checkServer(list({MODULE, TABLES, {"", "unknown.png", "9"}}));
    EXPECT_EQ(announcements, 0);
    checkServer(list({NEW_MODULE, NEW_TABLES}));
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(phone.texts(), IsEmpty());
    EXPECT_EQ(tables(), "first tables");

    start();
    EXPECT_EQ(runningCode, "second code");
    EXPECT_EQ(tables(), "second tables");
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_G.2.4.10");

    network.clearRequests();
    start();
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_2.4.10");
    EXPECT_THAT(network.requestsTo("https://assets"), IsEmpty());
}

TEST_F(Launcher, AMandatoryUpdateOnlyLeadsToTheStore) {
    start();
    phone.stage().dispatch(ShellEvent::NAVIGATE_TO_PREMIUM_APK_PATH);
    EXPECT_FALSE(device.hasExited);

    checkServer(list({MODULE}, R"(<Version id="2.5" isMandatory="true"/>)"));
    EXPECT_FALSE(phone.shows("Later"));
    phone.tap("Update");

    EXPECT_THAT(device.openedPages, ElementsAre("https://store/first", "https://store/new"));
    EXPECT_TRUE(device.hasExited);
}

TEST_F(Launcher, AnOptionalUpdateCanBePutOffWhileTheSameModuleRunsOn) {
    start();
    checkServer(list({MODULE, NEW_TABLES}, R"(<Version id="2.5" isMandatory="True"/>)"));
    phone.tap("Later");
    clock.advance(1s);
    EXPECT_EQ(tables(), "second tables");
    EXPECT_EQ(starts.size(), 1U);
    EXPECT_THAT(phone.texts(), IsEmpty());

    start();
    EXPECT_EQ(tables(), "first tables") << "files meant for a newer app are replaced by the package's";
}

TEST_F(Launcher, ThePlayChipBuildAndIosTakeNoUpdates) {
    build.appType = "chip";
    start();
    checkServer(list({NEW_MODULE}, R"(<Version id="3" isMandatory="true"/>)"));
    EXPECT_THAT(phone.texts(), IsEmpty());
    EXPECT_EQ(announcements, 0) << "a relaunch would change nothing";
    start();
    EXPECT_EQ(runningCode, "first code");

    ASSERT_FALSE(platform::removePath(stored));
    build.deviceOS = "ios";
    network.clearRequests();
    start();
    checkServer(list({NEW_MODULE}));
    EXPECT_THAT(starts, ElementsAre(core::StartParameters{"2.4.5", "fenwa", "ios", "chip"}));
    EXPECT_FALSE(pathExists(stored / MODULE_FILE));
    EXPECT_THAT(network.requestsTo("https://assets"), IsEmpty());
}

TEST_F(Launcher, AChangedOrForeignModuleNeverRuns) {
    std::string changed = signModule("first code", "shell 1", key);
    changed[3] ^= 1;
    for (const std::string& bad : {changed, signModule("first code", "shell 1", makePrivateKey())}) {
        start();
        ASSERT_EQ(runningCode, "first code") << "the installation repairs itself";

        network.route("RummyApp.so", Reply{bad});
        startWithPending({NEW_MODULE});
        EXPECT_EQ(runningCode, "");
        phone.tap("Try again");
        clock.advance(1s);
        EXPECT_EQ(runningCode, "first code");

        put(stored / MODULE_FILE, bad);
        start();
        EXPECT_EQ(runningCode, "");
        phone.tap("Exit");
        EXPECT_TRUE(device.hasExited);
    }
}

TEST_F(Launcher, AModuleForAnotherLauncherIsNeitherInstalledNorKept) {
    network.route("RummyApp.so", Reply{signModule("later code", "shell 2", key)});
    startWithPending({NEW_MODULE});
    EXPECT_EQ(runningCode, "first code");
    checkServer(list({NEW_MODULE}));
    EXPECT_EQ(announcements, 0) << "the next start would refuse it again";

    put(stored / "userdata.xml", "login");
    put(package / MODULE_FILE, signModule("rebuilt code", "shell 2", key));
    start();
    EXPECT_EQ(runningCode, "rebuilt code");
    EXPECT_TRUE(pathExists(stored / "userdata.xml"));
}

TEST_F(Launcher, NothingIsWrittenOutsideTheStorageOrFetchedInTheClear) {
    put(package / "fenwa/version.xml", list({MODULE, TABLES, {"fenwa", "tables.json", "1", "http"}}));
    startWithPending({{"../escaped", "tables.json", "9"},
                      {temporary.path() / "escaped", "tables.json", "9"},
                      {"fenwa", "tables.json", "9", "http"}});
    EXPECT_EQ(runningCode, "first code");
    EXPECT_FALSE(pathExists(temporary.path() / "escaped"));
    EXPECT_THAT(network.requestsTo("://assets"), IsEmpty());

    put(stored / "skinName.xml", "<data><SkinName>../package/kesto</SkinName></data>");
    start();
    EXPECT_EQ(starts.at(0).skin, "fenwa");
}

TEST_F(Launcher, ADownloadLinkThatIsNoWebAddressIsNotOpened) {
    start();
    checkServer("<data><apkPath>file:///bin/sh</apkPath></data>");
    phone.stage().dispatch(ShellEvent::NAVIGATE_TO_PREMIUM_APK_PATH);
    EXPECT_THAT(device.openedPages, IsEmpty());
}

TEST_F(Launcher, TheSkinFileChoosesTheSkinAndItsFilesAreSeeded) {
    start();
    put(stored / "skinName.xml", "<data><SkinName>kesto</SkinName></data>");
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(starts.at(0).skin, "kesto");
        EXPECT_TRUE(pathExists(stored / "kesto/tables.json"));
    }
}

TEST_F(Launcher, AFailedDownloadLeavesTheOldFileAndCanBeResumed) {
    for (const Reply& failure :
         {Reply{.body = "second ta", .failure = "cut"}, Reply{.body = "Not Found", .status = 404}}) {
        ASSERT_FALSE(platform::removePath(stored));
        network.route("tables.json", failure);
        startWithPending({MODULE, NEW_TABLES});
        EXPECT_EQ(tables(), "first tables");
        EXPECT_THAT(starts, IsEmpty());

        network.route("tables.json", Reply{"second tables"});
        phone.tap("Try again");
        clock.advance(1s);
        EXPECT_EQ(tables(), "second tables");
        EXPECT_EQ(starts.size(), 1U);
    }
}

TEST_F(Launcher, CutOffAfterAnyStepTheNextStartStillRuns) {
    for (const bool hasPendingList : {false, true}) {
        bool wasComplete = false;
        for (int steps = 0; !wasComplete; ++steps) {
            ASSERT_FALSE(platform::removePath(stored));
            if (hasPendingList) {
                start();
                put(stored / "fenwa/update.xml", list({NEW_MODULE, NEW_TABLES}));
            }
            open();
            for (int step = 0; step < steps; ++step)
                clock.step();
            wasComplete = !starts.empty();

            start();
            ASSERT_EQ(runningCode, hasPendingList ? "second code" : "first code") << steps;
            ASSERT_EQ(tables(), hasPendingList ? "second tables" : "first tables") << steps;
        }
    }
}

TEST_F(Launcher, ABrokenPackageFailsAndABrokenStoredListCountsAsMissing) {
    start();
    put(stored / "fenwa/update.xml", "<data><App");
    start();
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_2.4.6");
    put(stored / "fenwa/version.xml", "<data><App");
    start();
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_NA");

    for (const std::string& seed : {std::string("<data"), list({MODULE, {"fenwa", "gone.png"}}),
                                    list({{"../package", "deployment.xml"}})}) {
        ASSERT_FALSE(platform::removePath(stored));
        put(package / "fenwa/version.xml", seed);
        start();
        EXPECT_TRUE(phone.shows("The game cannot start"));
        EXPECT_FALSE(pathExists(stored / "fenwa/version.xml"));
    }
}

TEST_F(Launcher, SetsPushTagsWherePushesWorkAndNeverLogsTheToken) {
    push.grantedToken = "s3cret";
    start();
    push.dispatch(platform::PushService::TOKEN_GRANTED, "s3cret");
    phone.stage().dispatch(ShellEvent::BELLWING_TAGS_DATA, {"alias", "asha"});
    phone.stage().dispatch(ShellEvent::BELLWING_TAGS_DATA, {"accountID", 42});
    push.supported = false;
    phone.stage().dispatch(ShellEvent::BELLWING_TAGS_DATA, {"alias", "other"});
    clock.advance();

    EXPECT_TRUE(push.isRegistering);
    EXPECT_EQ(push.tags, (decltype(push.tags){{"alias", "asha"}, {"accountID", 42}}));
    for (const auto& request : network.requests())
        EXPECT_EQ(request.body.find("s3cret"), std::string::npos);
}

TEST_F(Launcher, EveryStateOfTheUpdateScreenFits) {
    for (const platform::Size screen : {platform::Size{640, 960}, platform::Size{1080, 2340}}) {
        auto& movie = phone.open(screen).add<UpdateMovie>(screen, UpdateMovie::State::Checking);
        for (int state = 0; state < 7; ++state) {
            movie.setState(static_cast<UpdateMovie::State>(state));
            EXPECT_THAT(phone.truncatedTexts(), IsEmpty());
            phone.screenshot(fmt::format("update-{}-{}", screen.width, state + 1));
        }
    }
}

} // namespace
} // namespace rummy::launcher
