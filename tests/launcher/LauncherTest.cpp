/*
 * Runs the launcher's container against a scripted network, clock, phone and temporary storage,
 * and checks what it installs, runs, shows and logs. A test seeds the storage with a first start,
 * offers a list through checkServer or writes one straight into the storage as pending, and starts
 * again to have it applied. Each start puts up a new container over the same stored folder, so
 * what one run knows of an earlier one comes from the files there. The module is a signed text,
 * and the container hands its code to a loader that records it and starts an empty sprite.
 */
#include "launcher/GreyPicture.h"
#include "launcher/RummyAppContainer_Fenwa.h"
#include "launcher/StoredFiles.h"
#include "launcher/UpdateList.h"
#include "launcher/UpdateMovie.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "support/PlatformTest.h"

#include "core/Text.h"

namespace rummy::launcher {
namespace {

using core::ShellEvent;
using platform::pathExists;
using platform::readFile;
using test::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// One file element of a list. The tests fill it by position, so the order of the members matters.
// The default version is the one that the package's lists give to everything but the module.
struct Entry {
    std::string folder, name, version = "2.4.0", scheme = "https";
};

// The package holds the module at 2.4.6 and the rest at 2.4.0; the NEW_ entries name the same
// files at higher versions. 2.4.10 is above 2.4.6 only when the parts are compared as numbers,
// since as text it would sort below.
const Entry MODULE{"common", "RummyApp.so", "2.4.6"};
const Entry TABLES{"fenwa/", "tables.json"};
const Entry CONFIG{"fenwa/", "AppConfig.xml"};
const Entry BANNER{"fenwa/banner", "banner.jpg"};
const Entry NEW_MODULE{"common", "RummyApp.so", "2.4.10"};
const Entry NEW_TABLES{"fenwa/", "tables.json", "2.4.1"};
const Entry NEW_CONFIG{"fenwa/", "AppConfig.xml", "2.4.1"};
const Entry NEW_BANNER{"fenwa/banner", "banner.jpg", "2.4.1"};

// Both are well-formed JSON, so a test that wants a refusal has to damage them itself, and their
// differing text tells which one is installed.
const std::string FIRST_TABLES = R"(["first tables"])";
const std::string SECOND_TABLES = R"(["second tables"])";
// Both configurations carry the same addresses, because an update that moves one of them is
// refused. The test of such updates changes them one at a time.
const std::string SERVICES =
    "<Services><API><KEYID>key</KEYID></API><LIVE><SERVERIP>localhost/socket.io/1/</SERVERIP>"
    "<LOGIN>https://localhost/account/login</LOGIN><PALOM><WALLET>https://localhost/rpc/wallet"
    "</WALLET></PALOM><CASHER>https://localhost/pages/cashier</CASHER></LIVE></Services>";
const std::string FIRST_CONFIG = "<data><Game/>" + SERVICES + "</data>";
const std::string SECOND_CONFIG = R"(<data><Game connectLive="true"/>)" + SERVICES + "</data>";

std::string list(const std::vector<Entry>& entries, std::string_view version = R"(<Version id="2.4.5"/>)") {
    std::string files;
    for (const Entry& entry : entries)
        files += fmt::format(R"(<file version="{}" path="{}">{}://assets/{}</file>)", entry.version,
                             entry.folder, entry.scheme, entry.name);
    return fmt::format("<data>{}<apkPath>https://store/new</apkPath><AppFiles>{}</AppFiles></data>", version,
                       files);
}

// Global because startModule is a plain function that cannot reach the fixture. open empties it,
// so its size counts the module starts of the current run.
std::vector<core::StartParameters> starts;

// Stands in for the module's entry point. The sprite it returns does nothing, so the tests
// themselves dispatch the events that a running game would send.
platform::Owned<platform::Sprite> startModule(const core::StartParameters& parameters) {
    starts.push_back(parameters);
    return platform::makeOwned<platform::Sprite>();
}

/// A small package, whose module is a signed text.
struct Launcher : test::PlatformTest {
    Launcher() {
        // The host of the download link is the one that a list's address for the new app has to
        // share before it is opened.
        put(package / "deployment.xml",
            "<d><LogHost>https://log</LogHost><AssetServer>https://assets</AssetServer>"
            "<DownloadLink>https://store/first</DownloadLink></d>");
        put(package / MODULE_FILE, module("first code"));
        // Both skins are in the package, but the build names fenwa; kesto is used once a stored
        // skinName.xml asks for it.
        for (const std::string skin : {"fenwa", "kesto"}) {
            put(package / skin / "version.xml", list({MODULE,
                                                      {skin + "/", "tables.json"},
                                                      {skin + "/", "AppConfig.xml"},
                                                      {skin + "/banner", "banner.jpg"}}));
            put(package / skin / "tables.json", FIRST_TABLES);
            put(package / skin / "AppConfig.xml", FIRST_CONFIG);
            put(package / skin / "banner/banner.jpg", picture("banner.jpg"));
        }
        // The newer files wait here until a list offers them. A route matches by a part of the
        // address, and a test routes the same name again to damage one file while the others stay
        // good.
        network.route("RummyApp.so", Reply{module("second code", "2.4.10")});
        network.route("tables.json", Reply{SECOND_TABLES});
        network.route("AppConfig.xml", Reply{SECOND_CONFIG});
        network.route("banner.jpg", Reply{picture("topbanner.jpg")});
    }

    // The defaults give the module that the package holds. The shell matters because a stored or
    // fetched module is taken only if its shell matches that of the package's module, as the tests
    // with "shell 2" show.
    std::string module(std::string code, std::string_view version = "2.4.6",
                       std::string_view shell = "shell 1") const {
        return signModule(std::move(code), shell, version, key);
    }

    /// One of the real package's pictures.
    std::string picture(std::string_view name) const {
        return readFile(storage.appDirectory() / "fenwa/banner" / name).bytes;
    }

    // Returns nothing because ASSERT_FALSE needs a void function. A failed write therefore ends
    // this helper and marks the test as failed, while the caller goes on.
    static void put(const std::filesystem::path& file, std::string_view bytes) {
        ASSERT_FALSE(platform::writeFile(file, bytes));
    }

    // Puts the launcher up without moving the clock, so that a test can step through the start
    // itself. The records of the last run are cleared before the container exists: an empty starts
    // or runningCode afterwards means that this run handed nothing over.
    void open() {
        starts.clear();
        runningCode.clear();
        phone.open({640, 960})
            .add<RummyAppContainer_Fenwa>(build, false,
                                          [this](const platform::SealedCode&, std::string_view code) {
                                              // The text tells where the module came from: "first
                                              // code" is the package's, "second code" the one on
                                              // the server.
                                              runningCode = code;
                                              return startModule;
                                          });
        announcements = 0;
        owner.listen(phone.stage(), ShellEvent::SHOW_EXIT_APP_ALERT, [this] { ++announcements; });
    }

    // One second of the test's clock is enough for seeding, downloads and the start of the module,
    // as long as no reply stalls.
    void start() {
        open();
        clock.advance(1s);
    }

    /// As the running module does, once it has its own screen up and the player is at no table.
    void checkServer(const std::string& serverList) {
        // The full address of the fenwa list, so it does not disturb the routes of the game files.
        // When the list holds something newer the launcher keeps it as pending, and without a
        // question to the player the files go in at the next start.
        network.route("https://assets/mobileappsv2/fenwa/update.xml", Reply{serverList});
        phone.stage().dispatch(ShellEvent::REMOVE_UPDATER_MOVIE);
        phone.stage().dispatch(ShellEvent::CHECK_FOR_UPDATE_XML);
        clock.advance(1s);
    }

    // Does without the server's offer. The first start must come before the list is written: it
    // installs the versions that the list is compared with, and it would delete a file left in a
    // storage that was never seeded. Afterwards starts, runningCode and announcements tell of the
    // second start alone.
    void startWithPending(const std::vector<Entry>& entries) {
        start();
        put(stored / "fenwa/update.xml", list(entries));
        start();
    }

    std::string tables() const { return readFile(stored / "fenwa/tables.json").bytes; }
    /// Whether the launcher has logged a line with this in it.
    bool logged(std::string_view text) const {
        return std::ranges::any_of(network.requestsTo("https://log/logs/log.php"),
                                   [text](const auto& request) {
                                       return request.form()["logtext"].find(text) != std::string::npos;
                                   });
    }
    std::string config() const { return readFile(stored / "fenwa/AppConfig.xml").bytes; }

    // The order of these members matters, as C++ initialises them in it: smallPackage takes the
    // two paths, build takes the key's public half, and the constructor's body signs modules with
    // the key and writes below package.
    const PrivateKey key = makePrivateKey();
    const std::filesystem::path package = temporary.path() / "package";
    const std::filesystem::path stored = storage.storageDirectory();
    // Pairs the small package with the stored folder. The base's storage still leads to the real
    // package, which is where picture reads from.
    platform::Storage smallPackage{package, stored};
    // Handed to the container at each open, so a test changes a member between two starts to get
    // another build over the same storage.
    ShellState build{"2.4.5", "fenwa", "cash", "android", publicKeyOf(key)};
    std::string runningCode;
    /// How often this run has asked the player to relaunch.
    int announcements = 0;
};

// Parts count as numbers, so 2.4.10 is above 2.4.9 though it sorts below it as text, and the first
// differing part decides, so 2.5 is above 2.4.5. Each pair is also tried the other way round,
// which catches a comparison that says yes to both.
TEST(Versions, AreComparedPartByPart) {
    for (const auto& [higher, lower] : {std::pair{"2.5.0", "2.4.11"},
                                        {"2.4.10", "2.4.9"},
                                        {"2.5", "2.4.5"},
                                        {"2.4.0.1", "2.4"},
                                        {"1", ""}}) {
        EXPECT_TRUE(isHigherVersion(higher, lower)) << higher;
        EXPECT_FALSE(isHigherVersion(lower, higher)) << higher;
    }
    // A missing part counts as zero, which makes 2.4 and 2.4.0 equal. 3.x does not beat 2.4.5 in
    // spite of its leading 3, because one of its parts is no number.
    for (const auto& [one, other] : {std::pair{"2.4", "2.4.0"}, {"3.x", "2.4.5"}})
        EXPECT_FALSE(isHigherVersion(one, other) || isHigherVersion(other, one)) << one;
}

// Stricter than the comparison, which accepts odd text and merely ranks it. The number of parts is
// free, so "3" passes, but an empty part, a sign, a space or a suffix fails the whole version.
TEST(Versions, OfAModuleAreWholeNumbersBetweenDots) {
    for (const char* version : {"2.4.10", "3", "0.0.1"})
        EXPECT_TRUE(isNumberedVersion(version)) << version;
    for (const char* version : {"", "9.9.9-rc1", "2..4", ".2", "2.", "2.4.x", " 2", "+1"})
        EXPECT_FALSE(isNumberedVersion(version)) << version;
}

// The name is the last part of the address and the folder comes from the list, so either can lead
// astray: ".." would climb out of fenwa/lang/eng, "." and an empty name would mean the folder
// itself. pathIn then gives no path instead of a repaired one.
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

TEST(UpdateLists, WrittenUnderANewAppVersionReadBackWithTheirFiles) {
    // A declaration that a strict reading ends early, so that elements seem to follow it outside the list.
    const std::string text =
        R"(<?xml version="1.0" x="1"/><AppFiles></AppFiles><z ?>)"
        R"(<data><Version id="2.4.5"/><AppFiles>)"
        R"(<file version="2" path="fenwa">https://assets/tables.json</file></AppFiles></data>)";
    const auto list = UpdateList::parse(text).value();
    // One file and not none: the empty AppFiles element belongs to the declaration and must not be
    // taken for the list, neither here nor after the list is written again.
    ASSERT_EQ(list.files.size(), 1U);
    const auto installed = UpdateList::parse(list.textWithAppVersion("2.4.9"));
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->appVersion, "2.4.9");
    ASSERT_EQ(installed->files.size(), 1U);
    EXPECT_EQ(installed->files[0].address, "https://assets/tables.json");
}

// Three runs over one storage: the first seeds it and clears the stray file, the second applies
// the announced list, and the third has nothing left to do.
TEST_F(Launcher, SeedsAtTheFirstStartAndAppliesAnAnnouncedListAtTheNext) {
    put(stored / "leftover", "x");
    start();
    EXPECT_THAT(starts, ElementsAre(core::StartParameters{"2.4.5_NA", "fenwa", "android", "cash"}));
    EXPECT_FALSE(pathExists(stored / "leftover"));
    EXPECT_TRUE(phone.shows("Loading") && device.isKeptAwake);
    EXPECT_EQ(network.requestsTo("https://log/logs/log.php").front().form()["logtext"],
              "[ fenwa_Mobile 2.4.5] - Update started");

    // Nothing here counts as newer. The module and the tables have their installed versions, and
    // unknown.png is on no installed list, so its version 9 has nothing to be higher than.
    checkServer(list({MODULE, TABLES, {"", "unknown.png", "9"}}));
    EXPECT_EQ(announcements, 0);
    checkServer(list({NEW_MODULE, NEW_TABLES}));
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(phone.texts(), IsEmpty());
    // The announcement changes no installed file; the swap waits for the next start.
    EXPECT_EQ(tables(), FIRST_TABLES);

    start();
    EXPECT_EQ(runningCode, "second code");
    EXPECT_EQ(tables(), SECOND_TABLES);
    // The part after the app version tells what the start did: NA when the storage had just been
    // seeded, G. and the module's version when an update went in, and the bare version at a plain
    // start, as the next run shows.
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_G.2.4.10");

    network.clearRequests();
    start();
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_2.4.10");
    EXPECT_THAT(network.requestsTo("https://assets"), IsEmpty());
}

TEST_F(Launcher, AMandatoryUpdateOnlyLeadsToTheStore) {
    start();
    // No list has arrived yet, so this opens the package's own download link, and the launcher
    // stays open. The button further down opens the list's address and then leaves the app.
    phone.stage().dispatch(ShellEvent::NAVIGATE_TO_PREMIUM_APK_PATH);
    EXPECT_FALSE(device.hasExited);

    checkServer(list({MODULE}, R"(<Version id="2.5" isMandatory="true"/>)"));
    EXPECT_FALSE(phone.shows("Later"));
    phone.tap("Update");

    EXPECT_THAT(device.openedPages, ElementsAre("https://store/first", "https://store/new"));
    EXPECT_TRUE(device.hasExited);
}

TEST_F(Launcher, AnOptionalUpdateCanBePutOffWithoutLosingAnything) {
    // The flag counts only when written "true": with a capital T the update stays optional, and
    // the player is offered "Later".
    const std::string newerApp = list({MODULE, NEW_TABLES}, R"(<Version id="2.5" isMandatory="True"/>)");
    start();
    put(stored / "userdata.xml", "login");
    checkServer(newerApp);
    phone.tap("Later");
    clock.advance(1s);
    // "Later" puts off the app alone. The game files of the same list go in at once, in this run,
    // and the module is not started a second time for them.
    EXPECT_EQ(tables(), SECOND_TABLES);
    EXPECT_EQ(starts.size(), 1U);
    EXPECT_THAT(phone.texts(), IsEmpty());

    // The answer is not kept across starts, so the question comes back in both runs. The tables
    // are not announced again, since the installed list already holds them at 2.4.1.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(tables(), SECOND_TABLES) << run;
        EXPECT_EQ(readFile(stored / "userdata.xml").bytes, "login") << run;
        checkServer(newerApp);
        EXPECT_TRUE(phone.shows("Later")) << "asked once a start";
        phone.tap("Later");
        clock.advance(1s);
        EXPECT_THAT(phone.texts(), IsEmpty());
        EXPECT_EQ(announcements, 0);
    }
}

TEST_F(Launcher, ThePlayChipBuildAndIosTakeNoUpdates) {
    // Even a mandatory app version and a newer module are passed over for this build, so neither a
    // question nor an announcement appears.
    build.appType = "chip";
    start();
    checkServer(list({NEW_MODULE}, R"(<Version id="3" isMandatory="true"/>)"));
    EXPECT_THAT(phone.texts(), IsEmpty());
    EXPECT_EQ(announcements, 0) << "a relaunch would change nothing";
    start();
    EXPECT_EQ(runningCode, "first code");

    // Emptied so that the iOS run begins as a fresh install. It stores no module, and the game
    // version is the bare app version without any suffix.
    ASSERT_FALSE(platform::removePath(stored));
    build.deviceOS = "ios";
    network.clearRequests();
    start();
    checkServer(list({NEW_MODULE}));
    EXPECT_THAT(starts, ElementsAre(core::StartParameters{"2.4.5", "fenwa", "ios", "chip"}));
    EXPECT_FALSE(pathExists(stored / MODULE_FILE));
    EXPECT_THAT(network.requestsTo("https://assets"), IsEmpty());
}

TEST_F(Launcher, ARefusedModuleIsNeverRunAndTheInstalledGameStarts) {
    // Flipping one bit leaves the module whole in length. That sets it apart from the cut modules
    // of a later test, which are fetched again, while this one is refused for good.
    std::string changed = module("second code", "2.4.10");
    changed[3] ^= 1;
    const std::vector<std::pair<std::string, std::string>> refusals{
        {"a changed byte", changed},
        {"another key", signModule("second code", "shell 1", "2.4.10", makePrivateKey())},
        {"another launcher", module("second code", "2.4.10", "shell 2")},
        {"older than the package's", module("old code", "2.4.5")},
        {"no version", module("old code", "")},
    };
    // The tables travel in the same update and are good, yet they stay old as well: one refused
    // file keeps the whole update out. The storage is removed for each fault so that no earlier
    // refusal is remembered.
    for (const auto& [fault, bad] : refusals) {
        ASSERT_FALSE(platform::removePath(stored));
        network.route("RummyApp.so", Reply{bad});
        startWithPending({NEW_MODULE, NEW_TABLES});
        EXPECT_EQ(runningCode, "first code") << fault;
        EXPECT_EQ(tables(), FIRST_TABLES) << fault;
        EXPECT_TRUE(phone.shows("Update not installed")) << fault;
        // The same list comes again while the notice still stands, and it must not be announced.
        // Three more seconds then outlast the notice.
        checkServer(list({NEW_MODULE, NEW_TABLES}));
        clock.advance(3s);
        EXPECT_FALSE(phone.shows("Update not installed")) << "the notice stays a while over the game";
        EXPECT_EQ(announcements, 0) << fault;

        network.clearRequests();
        start();
        EXPECT_THAT(network.requestsTo("RummyApp.so"), IsEmpty()) << fault << ": it is not tried again";
        EXPECT_EQ(runningCode, "first code") << fault;
    }

    // The list's version only decides whether to fetch; the one signed into the module decides
    // whether to take it. Offered as 2.4.11, the module says 2.4.8 and beats the installed 2.4.6.
    // Then one offered as 2.4.12 says 2.4.7 and is refused, because 2.4.8 is installed by now.
    network.route("RummyApp.so", Reply{module("third code", "2.4.8")});
    checkServer(list({{"common", "RummyApp.so", "2.4.11"}}));
    start();
    EXPECT_EQ(runningCode, "third code") << "a newer build is tried";
    network.route("RummyApp.so", Reply{module("second code", "2.4.7")});
    startWithPending({{"common", "RummyApp.so", "2.4.12"}});
    EXPECT_EQ(runningCode, "third code") << "older than the installed one";

    // A stored module that is whole but fails its check stops the start, and the player can only
    // leave. A module that was cut short is treated otherwise: the package's takes its place.
    put(stored / MODULE_FILE, changed);
    start();
    EXPECT_EQ(runningCode, "");
    phone.tap("Exit");
    EXPECT_TRUE(device.hasExited);
}

// The two rounds give one reason each. First the version stays at 2.4.6 but the shell differs, so
// the stored module cannot run; then the shell matches what is stored by now and 2.4.7 is higher.
// The player's own file survives both.
TEST_F(Launcher, ANewPackageReplacesAStoredModuleThatItCannotRunOrThatIsOlder) {
    start();
    put(stored / "userdata.xml", "login");
    for (const auto& [code, version, shell] :
         {std::tuple{"rebuilt code", "2.4.6", "shell 2"}, {"upgraded code", "2.4.7", "shell 2"}}) {
        put(package / MODULE_FILE, module(code, version, shell));
        start();
        EXPECT_EQ(runningCode, code);
        EXPECT_TRUE(pathExists(stored / "userdata.xml"));
    }
}

TEST_F(Launcher, NothingIsWrittenOutsideTheStorageOrFetchedInTheClear) {
    // The installed list names the tables over http as well, at version 1. The later version 9 is
    // therefore a real raise of a known entry, and the scheme alone keeps it from being fetched.
    put(package / "fenwa/version.xml", list({MODULE, TABLES, {"fenwa", "tables.json", "1", "http"}}));
    // The first folder climbs out with two dots and the second is absolute. Joining an absolute
    // path to another with std::filesystem drops the first one, so it needs refusing just as much.
    startWithPending({{"../escaped", "tables.json", "9"},
                      {temporary.path() / "escaped", "tables.json", "9"},
                      {"fenwa", "tables.json", "9", "http"}});
    EXPECT_EQ(runningCode, "first code");
    EXPECT_FALSE(pathExists(temporary.path() / "escaped"));
    EXPECT_THAT(network.requestsTo("://assets"), IsEmpty());

    // A skin name with a path in it is not followed, and the build's own skin is used instead.
    put(stored / "skinName.xml", "<data><SkinName>../package/kesto</SkinName></data>");
    start();
    EXPECT_EQ(starts.at(0).skin, "fenwa");
}

TEST_F(Launcher, NoDownloadOrCopyGoesThroughALink) {
    const auto outside = temporary.path() / "outside";
    put(outside / "tables.json", "mine");
    put(outside / "banner.jpg", "mine");
    // One link stands for a file, the other for a folder on the way to one, so a write that looks
    // at the last part of the path alone would still reach the outside folder.
    const auto linkGameFiles = [&] {
        for (const auto& [at, to] : {std::pair{stored / "fenwa/tables.json", outside / "tables.json"},
                                     {stored / "fenwa/banner", outside}}) {
            // The old entry has to go first, since create_symlink fails on a path that exists.
            ASSERT_FALSE(platform::removePath(at));
            std::filesystem::create_symlink(to, at);
        }
    };
    const auto expectNoLinks = [&] {
        EXPECT_EQ(readFile(outside / "tables.json").bytes, "mine");
        EXPECT_EQ(readFile(outside / "banner.jpg").bytes, "mine");
        EXPECT_FALSE(std::filesystem::is_symlink(stored / "fenwa/banner"));
        EXPECT_FALSE(std::filesystem::is_symlink(stored / "fenwa/tables.json"));
    };
    start();
    put(stored / "userdata.xml", "login");
    linkGameFiles();
    start();
    EXPECT_EQ(runningCode, "first code");
    EXPECT_EQ(tables(), FIRST_TABLES) << "the package's files are installed again";
    EXPECT_EQ(readFile(stored / "userdata.xml").bytes, "login");
    expectNoLinks();

    // The links are made after the question has come up and before it is answered. The copying
    // that "Later" sets off therefore meets them, and not the check of the stored files at a
    // start.
    checkServer(list({MODULE, NEW_TABLES, NEW_BANNER}, R"(<Version id="2.5"/>)"));
    linkGameFiles();
    phone.tap("Later");
    clock.advance(1s);
    EXPECT_EQ(tables(), SECOND_TABLES);
    expectNoLinks();
}

TEST_F(Launcher, TheListNamesTheNewAppOnlyOnThePackagesDownloadHost) {
    for (const auto& [offered, opened] : std::initializer_list<std::pair<const char*, const char*>>{
             {"https://store/app-2.4.9.apk?v=2.4.9", "https://store/app-2.4.9.apk?v=2.4.9"},
             {"https://elsewhere/app.apk", "https://store/first"},
             {"https://store:8443/app.apk", "https://store/first"},
             {"http://store/app.apk", "https://store/first"},
             {"https://store\\@elsewhere/app.apk", "https://store/first"},
             {"https://demo@store/app.apk", "https://store/first"},
             {"file:///bin/sh", "https://store/first"},
             {"", "https://store/first"}}) {
        start();
        device.openedPages.clear();
        checkServer(core::replaceFirst(list({MODULE}, R"(<Version id="2.4.9" isMandatory="true"/>)"),
                                       "https://store/new", offered));
        phone.tap("Update");
        EXPECT_THAT(device.openedPages, ElementsAre(opened)) << offered;
    }
}

TEST_F(Launcher, TheSkinFileChoosesTheSkinAndItsFilesAreSeeded) {
    start();
    put(stored / "skinName.xml", "<data><SkinName>kesto</SkinName></data>");
    // The first pass seeds the files of a skin that was not in use before; the second finds them
    // installed and must still keep to the choice.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(starts.at(0).skin, "kesto");
        EXPECT_TRUE(pathExists(stored / "kesto/tables.json"));
    }
}

TEST_F(Launcher, AFailedDownloadLeavesTheInstalledGameToPlayOrToTryAgain) {
    // The first transfer breaks off after six bytes, the second arrives whole but with status 404,
    // so its body must not pass for the file either.
    const std::vector<Reply> failures{Reply{.body = SECOND_TABLES.substr(0, 6), .failure = "cut"},
                                      Reply{.body = "Not Found", .status = 404}};
    for (const Reply& failure : failures) {
        for (const char* choice : {"Try again", "Play"}) {
            ASSERT_FALSE(platform::removePath(stored));
            network.route("tables.json", failure);
            // The configuration comes first in the list and is served well, so it is the file that
            // would be left half updated if files went in as they arrived.
            startWithPending({NEW_CONFIG, NEW_TABLES});
            EXPECT_THAT(starts, IsEmpty());
            EXPECT_TRUE(phone.shows("Download failed"));
            EXPECT_EQ(config(), FIRST_CONFIG) << "all or none";

            // One side is made a string_view because comparing two char pointers would compare
            // addresses instead of text.
            if (choice == std::string_view("Play")) {
                phone.tap("Play");
                clock.advance(1s);
                EXPECT_EQ(tables(), FIRST_TABLES);
                checkServer(list({MODULE, NEW_CONFIG, NEW_TABLES}));
                EXPECT_EQ(announcements, 0) << "a relaunch would only fail again";
                // "Play" keeps the pending list, so the next start needs no new offer from the
                // server to finish the update.
                network.route("tables.json", Reply{SECOND_TABLES});
                start();
            } else {
                network.route("tables.json", Reply{SECOND_TABLES});
                phone.tap("Try again");
                clock.advance(1s);
            }
            EXPECT_EQ(tables(), SECOND_TABLES) << choice;
            EXPECT_EQ(config(), SECOND_CONFIG) << choice;
            EXPECT_EQ(starts.size(), 1U) << choice;
        }
    }
}

TEST_F(Launcher, ADamagedDownloadIsRefusedAndTriedAgainAtTheNextStart) {
    const std::string errorPage = "<html><body><h1>503 Service Unavailable</h1></body></html>";
    // These replies arrive as successful transfers, so the launcher has to judge the content. Each
    // kind of file, XML, JSON and picture, is tried once as an error page and once cut short.
    const std::vector<std::pair<Entry, std::string>> damaged{
        {NEW_CONFIG, errorPage}, {NEW_CONFIG, SECOND_CONFIG.substr(0, 20)},
        {NEW_TABLES, errorPage}, {NEW_TABLES, SECOND_TABLES.substr(0, 10)},
        {NEW_BANNER, errorPage}, {NEW_BANNER, picture("topbanner.jpg").substr(0, 2000)},
    };
    for (const auto& [entry, bytes] : damaged) {
        ASSERT_FALSE(platform::removePath(stored));
        network.route("tables.json", Reply{SECOND_TABLES});
        network.route("AppConfig.xml", Reply{SECOND_CONFIG});
        network.route("banner.jpg", Reply{picture("topbanner.jpg")});
        start();
        const std::string banner = readFile(stored / "fenwa/banner/banner.jpg").bytes;
        network.route(entry.name, Reply{bytes});
        startWithPending({NEW_CONFIG, NEW_TABLES, NEW_BANNER});
        // Pass 0 looks at the start that first applied the list, pass 1 at the next one, which
        // must fetch the damaged file again, once, and refuse it again.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(runningCode, "first code") << entry.name;
            EXPECT_TRUE(phone.shows("Update not installed")) << entry.name;
            EXPECT_EQ(config(), FIRST_CONFIG) << entry.name;
            EXPECT_EQ(tables(), FIRST_TABLES) << entry.name;
            // Compared inside EXPECT_TRUE, which on a failure does not print the bytes of two
            // pictures as EXPECT_EQ would.
            EXPECT_TRUE(readFile(stored / "fenwa/banner/banner.jpg").bytes == banner) << entry.name;
            checkServer(list({MODULE, NEW_CONFIG, NEW_TABLES, NEW_BANNER}));
            EXPECT_EQ(announcements, 0) << "not in the run that refused one";
            network.clearRequests();
            start();
            EXPECT_EQ(network.requestsTo(entry.name).size(), 1U) << entry.name << ": tried at every start";
        }
        // The server mends the file: the same update goes in at the next start.
        network.route(entry.name, entry.name == "banner.jpg"    ? Reply{picture("topbanner.jpg")}
                                  : entry.name == "tables.json" ? Reply{SECOND_TABLES}
                                                                : Reply{SECOND_CONFIG});
        // No checkServer is needed: the pending list outlived the refusals. It is deleted once the
        // update is in.
        start();
        EXPECT_EQ(config(), SECOND_CONFIG) << entry.name;
        EXPECT_EQ(tables(), SECOND_TABLES) << entry.name;
        EXPECT_TRUE(readFile(stored / "fenwa/banner/banner.jpg").bytes == picture("topbanner.jpg"))
            << entry.name;
        EXPECT_FALSE(pathExists(stored / "fenwa/update.xml")) << entry.name;
    }
}

TEST_F(Launcher, AModuleThatIsAnErrorPageOrCutShortIsFetchedAgainAtTheNextStart) {
    const std::string good = module("second code", "2.4.10");
    // What is no whole module is not held against the offered version: the next start fetches it
    // again. Compare the refused modules above, which are whole and are not asked for a second
    // time.
    const std::vector<std::pair<std::string, std::string>> faults{
        {"an error page", "<html><body><h1>502 Bad Gateway</h1></body></html>"},
        {"cut short at its end", good.substr(0, good.size() - 30)},
        {"cut in half", good.substr(0, good.size() / 2)}};
    for (const auto& [fault, bad] : faults) {
        ASSERT_FALSE(platform::removePath(stored));
        network.route("RummyApp.so", Reply{bad});
        startWithPending({NEW_MODULE, NEW_TABLES});
        EXPECT_TRUE(phone.shows("Update not installed")) << fault;
        EXPECT_EQ(runningCode, "first code") << fault;

        network.route("RummyApp.so", Reply{good});
        network.clearRequests();
        start();
        EXPECT_EQ(network.requestsTo("RummyApp.so").size(), 1U) << fault;
        EXPECT_EQ(runningCode, "second code") << fault;
        EXPECT_EQ(tables(), SECOND_TABLES) << fault;
    }

    network.clearRequests();
    // The same damage in the storage instead of the download. The package's module steps in, and
    // the log has to name this cause and not that of a module made for another launcher.
    put(stored / MODULE_FILE, good.substr(0, good.size() - 30));
    start();
    EXPECT_EQ(runningCode, "first code");
    EXPECT_TRUE(logged("The stored module is no whole module"));
    EXPECT_FALSE(logged("another launcher"));
}

TEST_F(Launcher, APictureIsJudgedByTheSizeInItsHeaderBeforeItIsDecoded) {
    // The package gets a sheet of its own, because the allowed size depends on the picture that is
    // replaced. The original has 100 x 100 = 10,000 pixels: 150 x 150 = 22,500 is more than twice
    // that and refused, 130 x 130 = 16,900 is taken.
    put(package / "fenwa/version.xml", list({MODULE, TABLES, CONFIG, BANNER, {"fenwa/", "sheet.png"}}));
    put(package / "fenwa/sheet.png", greyPicture(100, 100));
    // Far more pixels than the sheet it replaces, or than any sheet, are refused; a little more is taken.
    for (const auto& [width, height, isTaken] :
         {std::tuple{5500U, 5500U, false}, {150U, 150U, false}, {130U, 130U, true}}) {
        ASSERT_FALSE(platform::removePath(stored));
        network.route("sheet.png", Reply{greyPicture(width, height)});
        startWithPending({{"fenwa/", "sheet.png", "2.4.1"}, NEW_TABLES});
        EXPECT_EQ(phone.shows("Update not installed"), !isTaken) << width;
        EXPECT_EQ(readFile(stored / "fenwa/sheet.png").bytes == greyPicture(width, height), isTaken) << width;
        EXPECT_EQ(tables() == SECOND_TABLES, isTaken) << width;
    }

    // One that came in before is put right at the next start.
    put(stored / "fenwa/sheet.png", greyPicture(5500, 5500));
    // The stored files are checked at a start even when no update is pending, and the size in a
    // picture's header is part of that check.
    start();
    EXPECT_EQ(readFile(stored / "fenwa/sheet.png").bytes, readFile(package / "fenwa/sheet.png").bytes);
}

// Three limits in turn: the number of files, their bytes, and the time that a download may take.
TEST_F(Launcher, AnUpdateFetchesNoMoreFilesOrBytesAndTakesNoLongerThanThePackageAllows) {
    // A list brings names in, and a later one raises them: then they are fetched.
    std::vector<Entry> named{MODULE, TABLES, CONFIG, NEW_BANNER};
    // The raised banner makes the first list worth announcing, as files that no installed list
    // names do not count as newer. Once that list is installed, the extra files are known at
    // version 1, and version 2 is a raise.
    std::vector<Entry> raised{MODULE, TABLES, CONFIG, NEW_BANNER};
    // Numbers 0 to 30 make 31 extra files, one too many. Dropping the last entry later leaves 30,
    // and extra29.json is then the highest one fetched.
    for (int file = 0; file <= 30; ++file) {
        named.push_back({"fenwa/", fmt::format("extra{}.json", file), "1"});
        raised.push_back({"fenwa/", fmt::format("extra{}.json", file), "2"});
    }
    network.route("extra", Reply{"[]"});
    start();
    checkServer(list(named));
    start();
    network.clearRequests();
    checkServer(list(raised));
    start();
    EXPECT_TRUE(phone.shows("Update not installed"));
    EXPECT_THAT(network.requestsTo("extra"), IsEmpty()) << "refused before anything is fetched";
    raised.pop_back();
    checkServer(list(raised));
    start();
    EXPECT_EQ(network.requestsTo("extra").size(), 30U) << "as many as one update may hold";
    EXPECT_EQ(readFile(stored / "fenwa/extra29.json").bytes, "[]");

    // A few times the package's game files, which weigh some 56 KB here.
    ASSERT_FALSE(platform::removePath(stored));
    // A valid JSON array of 200,002 bytes, so nothing but its size can be the reason for the
    // refusal.
    const std::string large = "[" + std::string(200'000, ' ') + "]";
    network.route("tables.json", Reply{large});
    startWithPending({NEW_TABLES});
    EXPECT_TRUE(phone.shows("Update not installed"));
    EXPECT_EQ(tables(), FIRST_TABLES);

    // However large what an earlier list installed, the deadline stays that of the largest update.
    put(stored / "fenwa/tables.json", "[" + std::string(4'000'000, ' ') + "]");
    // A reply that never ends, so that only the launcher's own deadline can bring up the failure.
    network.route("tables.json", Reply::stall());
    put(stored / "fenwa/update.xml", list({NEW_TABLES}));
    // open and not start, because the time is measured from the first moment of the run.
    open();
    const platform::Seconds began = clock.elapsed();
    // The ten minutes keep the loop finite if the notice never comes up; the bound being tested is
    // the one after it.
    while (!phone.shows("Download failed") && clock.elapsed() - began < 10min)
        clock.advance(1s);
    EXPECT_LT(clock.elapsed() - began, 45s);
}

TEST_F(Launcher, AGameFileThatTheInstalledListNoLongerNamesIsDeleted) {
    start();
    // These lie in folders of the skin in use and end like game files, so they count as leftovers
    // of an older list. Those below differ in one respect each, an ending that is not a game
    // file's, the top folder or another skin, and must stay.
    const std::vector<std::string> unnamed{"fenwa/extra.json", "fenwa/banner/old.jpg"};
    const std::vector<std::string> others{"fenwa/notes.txt", "fenwa/banner/old.pixels", "userdata.xml",
                                          "kesto/extra.json"};
    for (const auto& file : unnamed)
        put(stored / file, "[]");
    for (const auto& file : others)
        put(stored / file, "mine");
    startWithPending({NEW_TABLES});
    EXPECT_EQ(tables(), SECOND_TABLES);
    for (const auto& file : unnamed)
        EXPECT_FALSE(pathExists(stored / file)) << file;
    for (const auto& file : others)
        EXPECT_EQ(readFile(stored / file).bytes, "mine") << file;
    // The package's own files stay, though the list leaves them out.
    EXPECT_EQ(config(), FIRST_CONFIG);
    EXPECT_TRUE(pathExists(stored / "fenwa/banner/banner.jpg"));
    EXPECT_EQ(runningCode, "first code");
}

TEST_F(Launcher, AnEntryThatWasRefusedStaysAtItsInstalledVersion) {
    start();
    // The folder "other" is none of the package's, so the entry is dropped while the rest of the
    // list goes in. Its file name and version are those of the new tables: were the installed list
    // to record it by address alone, the tables would later seem up to date and never be fetched.
    startWithPending({MODULE, NEW_CONFIG, {"other", "tables.json", "2.4.1"}, BANNER});
    EXPECT_EQ(config(), SECOND_CONFIG);
    EXPECT_EQ(tables(), FIRST_TABLES);
    checkServer(list({MODULE, NEW_CONFIG, NEW_TABLES, BANNER}));
    start();
    EXPECT_EQ(tables(), SECOND_TABLES) << "it was not taken for installed";
}

TEST_F(Launcher, WhatLiesInTheWayOfAStoredGameFileIsClearedByTheReinstall) {
    start();
    put(stored / "userdata.xml", "login");
    for (const std::string planted : {"fenwa/tables.json", "common/RummyApp.so"}) {
        ASSERT_FALSE(platform::removePath(stored / planted));
        // The folder is not empty, so neither renaming a file over it nor a plain delete gets rid
        // of it.
        std::filesystem::create_directories(stored / planted / "inner");
        start();
        EXPECT_EQ(runningCode, "first code") << planted;
        EXPECT_EQ(tables(), FIRST_TABLES) << planted;
    }
    ASSERT_FALSE(platform::removePath(stored / "fenwa/banner"));
    // The reverse case: a file where a folder has to be, so the banner's path cannot even be
    // created until it is gone.
    put(stored / "fenwa/banner", "a file in the place of the folder");
    start();
    EXPECT_EQ(runningCode, "first code");
    EXPECT_TRUE(readFile(stored / "fenwa/banner/banner.jpg").bytes == picture("banner.jpg"));
    EXPECT_EQ(readFile(stored / "userdata.xml").bytes, "login");
}

TEST_F(Launcher, AnUpdateCutOffAfterAnyStepOfItsCommitComesBackAllOldOrAllNew) {
    const std::string newList = list({NEW_MODULE, NEW_TABLES, NEW_CONFIG, BANNER});
    const std::vector<std::pair<std::filesystem::path, std::string>> files{
        {MODULE_FILE, module("second code", "2.4.10")},
        {"fenwa/tables.json", SECOND_TABLES},
        {"fenwa/AppConfig.xml", SECOND_CONFIG}};
    bool wasWhole = false;
    // Cuts the commit after 0, 1, 2 and so on steps until one runs to its end. The number of steps
    // is written nowhere here, so a step that is added to the commit is covered without a change
    // to the test.
    for (int steps = 0; !wasWhole; ++steps) {
        ASSERT_FALSE(platform::removePath(stored));
        start();
        int asked = 0;
        {
            // Lives in a scope of its own, so that the update object is gone before the next
            // start, as it would be in a new process.
            StagedUpdate update;
            for (const auto& [file, bytes] : files) {
                platform::AtomicFile& staged = update.stage(stored / file);
                staged.append(bytes);
                ASSERT_FALSE(staged.finish());
            }
            // As a kill would, once this many steps are done.
            ASSERT_FALSE(
                update.commit(stored / "fenwa/version.xml", newList, [&] { return asked++ < steps; }).error);
        }
        // A refused question still counts. With steps at 2, two are granted, the third is refused
        // and asked ends at 3, so the loop goes on. Only a commit that was never refused leaves
        // asked no higher than steps.
        wasWhole = asked <= steps;
        start();
        // The module that ran decides which state is expected, and the tables, the configuration
        // and the installed list must all agree with it.
        const bool isNew = runningCode == "second code";
        EXPECT_EQ(tables() == SECOND_TABLES, isNew) << steps;
        EXPECT_EQ(config() == SECOND_CONFIG, isNew) << steps;
        EXPECT_EQ(readFile(stored / "fenwa/version.xml").bytes == newList, isNew) << steps;
        // A cut commit may come back old or new, but one that ran to its end has to be new.
        EXPECT_TRUE(isNew || !wasWhole) << steps;
        for (const auto& [file, bytes] : files)
            EXPECT_FALSE(pathExists((stored / file).concat(REPLACED_MARK))) << steps << " " << file;
    }
}

TEST_F(Launcher, WhatAnEarlierLauncherRefusedForGoodIsTriedAgain) {
    start();
    // As launchers wrote it when any refusal was for good.
    put(stored / "fenwa/refused.xml",
        R"(<data><AppFiles><file version="2.4.1" path="fenwa/">https://assets/tables.json</file></AppFiles></data>)");
    // An entry without a mark of being final counts as one to try again, although its file and
    // version are exactly those now offered.
    startWithPending({NEW_TABLES});
    EXPECT_EQ(tables(), SECOND_TABLES);
}

TEST_F(Launcher, OnlyARefusedModuleIsKeptOutForGoodAndOnlyWhileItIsOffered) {
    start();
    // Properly signed but made for another shell, which is a final refusal and not a damaged
    // download.
    network.route("RummyApp.so", Reply{module("second code", "2.4.10", "shell 2")});
    checkServer(list({NEW_MODULE, NEW_TABLES}));
    start();
    EXPECT_TRUE(phone.shows("Update not installed"));
    // The server now has a module that would be accepted, but under the version that was refused.
    // The refusal goes by the list's entry, so nothing is fetched that could show the difference.
    network.route("RummyApp.so", Reply{module("second code", "2.4.10")});
    checkServer(list({NEW_MODULE, NEW_TABLES}));
    EXPECT_FALSE(pathExists(stored / "fenwa/update.xml")) << "an update that holds it is refused whole";
    network.clearRequests();
    start();
    EXPECT_THAT(network.requestsTo("RummyApp.so"), IsEmpty());

    // Once the list no longer offers it, the refusal is forgotten, and the same version may come again.
    checkServer(list({MODULE, NEW_TABLES}));
    EXPECT_EQ(readFile(stored / "fenwa/refused.xml").bytes.find("RummyApp.so"), std::string::npos);
    start();
    EXPECT_EQ(tables(), SECOND_TABLES);
    // The refusal was dropped when a list came without the entry, so 2.4.10 is fetched like any
    // new version.
    checkServer(list({NEW_MODULE, NEW_TABLES}));
    start();
    EXPECT_EQ(runningCode, "second code");
}

TEST_F(Launcher, ANonNumberedModuleVersionIsRefusedWhereverItLies) {
    start();
    // The list offers a plain 2.4.10, while the module itself claims 9.9.9-rc1. The version inside
    // is the one judged, and it is refused although its leading numbers are higher.
    network.route("RummyApp.so", Reply{module("second code", "9.9.9-rc1")});
    checkServer(list({NEW_MODULE}));
    start();
    EXPECT_EQ(runningCode, "first code");
    EXPECT_TRUE(phone.shows("Update not installed"));

    // In the storage the same fault does not stop the start, as a changed byte does.
    put(stored / MODULE_FILE, module("stored code", "9.9.9-rc1"));
    start();
    EXPECT_EQ(runningCode, "first code") << "the package's module is installed again";
}

TEST_F(Launcher, AnUpdateWritesOnlyTheGameFilesInThePackagesFolders) {
    start();
    put(stored / "skinName.xml", "mine");
    // Places and names that an update may not write: the top folder, the launcher's own lists,
    // folders or file names that the package does not provide for, and the ending under which a
    // commit sets old files aside.
    const std::vector<Entry> own{{"", "skinName.xml", "1"},
                                 {"fenwa", "refused.xml", "1"},
                                 {"fenwa", "version.xml", "1"},
                                 {"stores", "login.json", "1"},
                                 {"fenwa/1x", "NewAppUISpriteSheet.pixels", "1"},
                                 {"other", "x.json", "1"},
                                 {"common", "other.so", "1"},
                                 {"fenwa", "tables.json.replaced", "1"}};
    // This list makes the names known at version 1. Without it the raise to 2 would be passed over
    // because the files are unknown, and the test would show nothing about their places.
    std::vector<Entry> announced{MODULE, TABLES, CONFIG, NEW_BANNER};
    announced.insert(announced.end(), own.begin(), own.end());
    checkServer(list(announced));
    start();
    std::vector<Entry> raised{MODULE, CONFIG, NEW_BANNER};
    for (Entry entry : own) {
        entry.version = "2";
        // A well-formed reply, so a request would succeed and the file could be written if the
        // entry were let through.
        network.route(entry.name, Reply{"<data/>"});
        raised.push_back(entry);
    }
    raised.push_back(NEW_TABLES);
    checkServer(list(raised));
    start();
    EXPECT_EQ(tables(), SECOND_TABLES) << "the game file is updated";
    for (const Entry& entry : own)
        EXPECT_THAT(network.requestsTo(entry.name), IsEmpty()) << entry.name;
    EXPECT_EQ(readFile(stored / "skinName.xml").bytes, "mine");
}

TEST_F(Launcher, AnUpdateWhoseFilesCannotAllBePutInPlaceChangesNothing) {
    // 300 letters are more than the 255 bytes that common file systems allow for one name, so the
    // file could never be created.
    const std::string longName(300, 'a');
    for (const auto& [fault, entry] :
         {std::pair{"a folder in its place", Entry{"fenwa/", "extra.json", "2"}},
          {"a name that is too long", Entry{"fenwa/", longName + ".json", "2"}}}) {
        ASSERT_FALSE(platform::removePath(stored));
        start();
        // Names the entry at version 1 first, so that version 2 counts as an update of a known
        // file.
        checkServer(list({MODULE, TABLES, CONFIG, {entry.folder, entry.name, "1"}, NEW_BANNER}));
        start();
        std::filesystem::create_directories(stored / "fenwa/extra.json");
        network.clearRequests();
        // The entry that cannot be placed comes last, behind two good ones. The launcher has to
        // look at all places before the first download, or the good files would already have been
        // requested.
        startWithPending({NEW_TABLES, NEW_CONFIG, entry});
        EXPECT_THAT(network.requestsTo("assets/"), IsEmpty()) << fault << ": nothing is fetched";
        EXPECT_TRUE(phone.shows("Update not installed")) << fault;
        EXPECT_EQ(runningCode, "first code") << fault;
        EXPECT_EQ(tables(), FIRST_TABLES) << fault;
        EXPECT_EQ(config(), FIRST_CONFIG) << fault;
    }
}

TEST_F(Launcher, AnUpdateThatSendsAnAccountElsewhereIsNotInstalled) {
    // Changes one place and leaves the rest of a good configuration alone. It hides the fixture's
    // function of the same name, which is why that one is called through this below.
    const auto config = [](std::string_view from, std::string_view to) {
        return core::replaceFirst(SECOND_CONFIG, from, to);
    };
    // Each text is still well-formed XML. It moves one address to another host, port or scheme,
    // puts user info in front of the host, or adds an address that the package does not have. A
    // host that merely begins with the right name, localhost.elsewhere, counts as another one.
    const std::vector<std::string> elsewhere{
        config("https://localhost/account/login", "https://elsewhere/account/login"),
        config("https://localhost/account/login", "https://localhost:8443/account/login"),
        config("https://localhost/account/login", "http://localhost/account/login"),
        config("https://localhost/account/login", "https://localhost@elsewhere/account/login"),
        // Read as user info by the network, which then connects to the host after it.
        config("https://localhost/account/login", "https://localhost\\@127.0.0.1:8443/account/login"),
        config("localhost/socket.io/1/", "localhost\\@elsewhere/socket.io/1/"),
        config("https://localhost/pages/cashier", "https://demo@localhost/pages/cashier"),
        config("localhost/socket.io/1/", "elsewhere/socket.io/1/"),
        config("https://localhost/rpc/wallet", "https://localhost.elsewhere/rpc/wallet"),
        config("<CASHER>", "<PROFILE>https://elsewhere/pages</PROFILE><CASHER>"),
        config("</data>", "<Services><LIVE><LOGIN>https://elsewhere/</LOGIN></LIVE></Services></data>"),
    };
    for (const std::string& bytes : elsewhere) {
        ASSERT_FALSE(platform::removePath(stored));
        network.route("AppConfig.xml", Reply{bytes});
        startWithPending({NEW_CONFIG, NEW_TABLES});
        EXPECT_TRUE(phone.shows("Update not installed")) << bytes;
        EXPECT_EQ(this->config(), FIRST_CONFIG) << bytes;
        EXPECT_EQ(tables(), FIRST_TABLES) << bytes;
        EXPECT_EQ(runningCode, "first code") << bytes;
    }
    // The rest of the file is the operator's to change.
    network.route("AppConfig.xml", Reply{config("<KEYID>key</KEYID>", "<KEYID>key</KEYID><!-- new -->")});
    // The update refused in the last pass is still pending, so a start is enough to take it once
    // the configuration is acceptable.
    start();
    EXPECT_EQ(tables(), SECOND_TABLES);
}

TEST_F(Launcher, AnUpdateThatCannotBeCommittedWholePutsBackWhatItReplaced) {
    start();
    // The last file cannot be set aside once all have been fetched and checked.
    network.route("banner.jpg", [this](const test::SeenRequest&) {
        // Made while the banner is being fetched, so the check of the places before the download
        // cannot see it. It puts a folder with a file in it under the name to which the old banner
        // is to be moved.
        put(stored / "fenwa/banner/banner.jpg.replaced/in the way", "x");
        return Reply{picture("topbanner.jpg")};
    });
    startWithPending({NEW_CONFIG, NEW_TABLES, NEW_BANNER});
    EXPECT_TRUE(phone.shows("Update not installed"));
    EXPECT_EQ(config(), FIRST_CONFIG);
    EXPECT_EQ(tables(), FIRST_TABLES);
    EXPECT_EQ(runningCode, "first code");
    // The old tables were already set aside when the banner failed. Putting them back must leave
    // no copy under the replaced name.
    EXPECT_FALSE(pathExists(stored / "fenwa/tables.json.replaced"));

    ASSERT_FALSE(platform::removePath(stored / "fenwa/banner/banner.jpg.replaced"));
    network.route("banner.jpg", Reply{picture("topbanner.jpg")});
    start();
    EXPECT_EQ(config(), SECOND_CONFIG) << "tried again at the next start";
}

TEST_F(Launcher, AStoredGameFileThatIsDamagedIsInstalledAgainInTheSameStart) {
    start();
    put(stored / "userdata.xml", "login");
    // The second entry is well-formed, but its login address leads to another host; the check of a
    // stored configuration goes beyond its syntax. The others are error pages or a cut picture.
    const std::vector<std::pair<std::string, std::string>> damage{
        {"fenwa/AppConfig.xml", "<html><body>Sign in to the network</body></html>"},
        {"fenwa/AppConfig.xml",
         "<data><Services><LIVE><LOGIN>https://elsewhere/account/login</LOGIN></LIVE></Services></data>"},
        {"fenwa/tables.json", "<html></html>"},
        {"fenwa/banner/banner.jpg", picture("banner.jpg").substr(0, 100)}};
    for (const auto& [file, bytes] : damage) {
        put(stored / file, bytes);
        start();
        // One start is enough: the repair happens before the module is started, and the module is
        // started once.
        EXPECT_EQ(starts.size(), 1U) << file;
        EXPECT_TRUE(readFile(stored / file).bytes == readFile(package / file).bytes) << file;
        EXPECT_EQ(readFile(stored / "userdata.xml").bytes, "login");
    }

    // What only the game can tell is put right at the next start.
    put(stored / "fenwa/tables.json", "[]");
    start();
    EXPECT_EQ(tables(), "[]");
    phone.stage().dispatch(ShellEvent::GAME_FILES_FAILED);
    start();
    EXPECT_EQ(tables(), FIRST_TABLES);
}

TEST_F(Launcher, CutOffAfterAnyStepTheNextStartStillRuns) {
    for (const bool hasPendingList : {false, true}) {
        bool wasComplete = false;
        // Stops one clock step later in each round, starting with a cut before the first step,
        // until the module starts within the steps given. This covers seeding in the first pass
        // and applying a pending list in the second.
        for (int steps = 0; !wasComplete; ++steps) {
            ASSERT_FALSE(platform::removePath(stored));
            if (hasPendingList) {
                start();
                put(stored / "fenwa/update.xml", list({NEW_MODULE, NEW_TABLES}));
            }
            open();
            for (int step = 0; step < steps; ++step)
                clock.step();
            // Read before the next start, which empties starts. In the last round the start was no
            // longer cut, and the one after it has to work as well.
            wasComplete = !starts.empty();

            start();
            ASSERT_EQ(runningCode, hasPendingList ? "second code" : "first code") << steps;
            ASSERT_EQ(tables(), hasPendingList ? SECOND_TABLES : FIRST_TABLES) << steps;
        }
    }
}

TEST_F(Launcher, AStartDeletesWhatAWriteThatWasCutOffLeftAndNothingElse) {
    // Holds a file named just like the remains of a banner download. The banner folder is then
    // replaced by a link to it, so a clean-up that follows links would delete it.
    const auto outside = temporary.path() / "outside";
    start();
    put(outside / "banner.jpg.staged-0a1b2c3d", "mine");
    ASSERT_FALSE(platform::removePath(stored / "fenwa/banner"));
    std::filesystem::create_symlink(outside, stored / "fenwa/banner");
    // The name of a file that the lists name, or of the launcher's own list, then .staged- and
    // eight lower-case hex digits. The names below miss this pattern in one point, such as capital
    // digits or a file that no list names, and have to stay.
    const std::vector<std::string> unfinished{"fenwa/tables.json.staged-0a1b2c3d",
                                              "fenwa/version.xml.staged-99999999",
                                              "common/RummyApp.so.staged-abcdef01"};
    const std::vector<std::string> others{"fenwa/tables.json.old",
                                          "fenwa/tables.json.staged-0A1B2C3D",
                                          "fenwa/NewAppUISpriteSheet.pixels",
                                          "fenwa/other.json.staged-0a1b2c3d",
                                          "fenwa/tables.json.AbCdEf",
                                          "userdata.xml"};
    for (const auto& file : unfinished)
        put(stored / file, "half");
    for (const auto& file : others)
        put(stored / file, "mine");

    start();
    for (const auto& file : unfinished)
        EXPECT_FALSE(pathExists(stored / file)) << file;
    for (const auto& file : others)
        EXPECT_EQ(readFile(stored / file).bytes, "mine") << file;
    EXPECT_EQ(readFile(outside / "banner.jpg.staged-0a1b2c3d").bytes, "mine") << "never through a link";
}

TEST_F(Launcher, ABrokenPackageFailsAndABrokenStoredListCountsAsMissing) {
    start();
    // A pending list that cannot be read is passed over, and the version still comes from the
    // installed list.
    put(stored / "fenwa/update.xml", "<data><App");
    start();
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_2.4.6");
    // Without a readable installed list the storage counts as never seeded, so the game version
    // ends in NA again.
    put(stored / "fenwa/version.xml", "<data><App");
    start();
    EXPECT_EQ(starts.at(0).gameVersion, "2.4.5_NA");

    // A list that cannot be read, one that names a file which the package lacks, and one whose
    // folder leads out of the storage. The installed list is not written in any of these cases, so
    // a later start does not take the storage for seeded.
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
    // From here on tags must not reach the service: the alias stays "asha" and does not become
    // "other".
    push.supported = false;
    phone.stage().dispatch(ShellEvent::BELLWING_TAGS_DATA, {"alias", "other"});
    clock.advance();

    EXPECT_TRUE(push.isRegistering);
    EXPECT_EQ(push.tags, (decltype(push.tags){{"alias", "asha"}, {"accountID", 42}}));
    // Looks through the body of every request and not just the log lines, since the token could
    // leave by another way.
    for (const auto& request : network.requests())
        EXPECT_EQ(request.body.find("s3cret"), std::string::npos);
}

TEST_F(Launcher, EveryStateOfTheUpdateScreenFitsAndShowsOnlyItsOwnParts) {
    struct Look {
        std::string_view title;
        std::size_t buttons;
    };
    // In the order of the states; one at work has no buttons and a turning ring.
    constexpr std::array<Look, 8> LOOKS{{{"Getting ready", 0},
                                         {"Updating the game", 0},
                                         {"Update required", 1},
                                         {"Update available", 2},
                                         {"Loading", 0},
                                         {"Download failed", 2},
                                         {"The game cannot start", 1},
                                         {"Update not installed", 0}}};
    // Counts the rings by the name of their texture, as the movie offers the tests no access to
    // its parts.
    const auto rings = [this] {
        return std::ranges::count_if(phone.all<platform::Image>(), [](const platform::Image* image) {
            return image->texture().name() == "ring";
        });
    };
    for (const platform::Size screen : {platform::Size{640, 960}, platform::Size{1080, 2340}}) {
        // One movie goes through all states in turn, so a title, button or ring left over from the
        // state before would upset the counts.
        auto& movie = phone.open(screen).add<UpdateMovie>(screen, UpdateMovie::State::Checking);
        for (std::size_t state = 0; state < LOOKS.size(); ++state) {
            movie.setState(static_cast<UpdateMovie::State>(state));
            const Look& look = LOOKS.at(state);
            const std::vector<std::string> texts = phone.texts();
            EXPECT_EQ(std::ranges::count(texts, look.title), 1) << look.title;
            // Two texts are there in every state, and a button adds its caption: "Update
            // available" with two buttons makes four.
            EXPECT_EQ(texts.size(), 2 + look.buttons) << look.title << ": a title, a text and the captions";
            EXPECT_EQ(phone.all<platform::Button>().size(), look.buttons) << look.title;
            EXPECT_EQ(rings(), look.buttons == 0 ? 1 : 0) << look.title;
            EXPECT_THAT(phone.truncatedTexts(), IsEmpty());
            phone.screenshot(fmt::format("update-{}-{}", screen.width, state + 1));
        }
    }
}

} // namespace
} // namespace rummy::launcher
