#include "launcher/GreyPicture.h"
#include "launcher/RummyAppContainer_Fenwa.h"
#include "support/LocalServer.h"
#include "support/PlatformTest.h"

#include "core/Text.h"

namespace rummy::launcher {
namespace {

using platform::pathExists;
using platform::readFile;
using test::Reply;

constexpr PublicKey BUILD_KEY{
#include "PublicKey.inc"
};

/// The package of this build, with its real module, against the local server as the asset server.
struct Package : test::PlatformTest {
#ifdef RUMMY_DEVELOPMENT_KEY
    /// The key that signs the development build's module, so that a test can sign modules as a release would.
    static PrivateKey readDevelopmentKey() {
        const std::string key = readFile(RUMMY_DEVELOPMENT_KEY).bytes;
        PrivateKey developmentKey{};
        if (key.size() != developmentKey.size())
            throw std::runtime_error("the development key is not a key");
        std::ranges::copy(key, developmentKey.begin());
        return developmentKey;
    }
#endif

    void start() {
        phone.open({640, 960}).add<RummyAppContainer_Fenwa>(build);
        clock.advance(3s);
    }

    /// As the player would, on the upright 640 x 960 screen.
    void logIn() {
        phone.tap({300, 410});
        phone.type("demo");
        phone.tap({300, 515});
        phone.type("rummy123");
        phone.tap({320, 670});
        clock.advance(3s);
    }

    /// The remembered login has taken the player to the lobby.
    bool isInLobby() {
        return phone.showsTextWith("TOURNAMENTS") && phone.all<UpdateMovie>().empty();
    }

    /// As the game asks once a run, when the player is in the lobby. Each start here loads the module anew in
    /// the same process, where it would remember that it has asked.
    void checkForUpdates() {
        phone.stage().dispatch(core::ShellEvent::CHECK_FOR_UPDATE_XML);
        clock.advance(2s);
    }

    std::string packaged(const std::string& file) const {
        return readFile(storage.appDirectory() / file).bytes;
    }

    /// Offers the package's list with one file of a higher version, and serves that file so.
    void offer(const std::string& file, Reply reply, const std::string& version = R"(id="2.4.5")") {
        const std::string address = "https://localhost/mobileappsv2/" + file;
        std::string list = core::replaceFirst(packaged("orbel/version.xml"), R"(id="2.4.5")", version);
        const std::size_t entry = list.find(">" + address + "<");
        list.replace(list.rfind(R"(version=")", entry), 16, R"(version="2.4.9" )");
        server.site.publish("/mobileappsv2/orbel/update.xml", {list});
        network.route(address, std::move(reply));
    }

    /// Every start after the first reaches the lobby by itself.
    void expectInLobby(const std::string& context) {
        EXPECT_TRUE(isInLobby()) << context;
        EXPECT_TRUE(pathExists(storage.storageDirectory() / "userdata.xml")) << context;
        for (const auto& entry : std::filesystem::directory_iterator(temporary.path()))
            EXPECT_TRUE(entry.path().filename() == "rummy-client" || entry.path().filename() == "outside")
                << context << ": " << entry.path();
    }

    test::LocalServer server{network};
    const ShellState build{"2.4.5", "orbel", "cash", "android", BUILD_KEY};
};

TEST_F(Package, AfterSeedingWasCutOffTheRealModuleLoadsAndAsksForTheLogin) {
    phone.stage().add<RummyAppContainer_Fenwa>(build);
    while (!pathExists(storage.storageDirectory() / MODULE_FILE))
        clock.step();
    ASSERT_FALSE(pathExists(storage.storageDirectory() / "orbel/AppConfig.xml"));

    phone.open({640, 960}).add<RummyAppContainer_Fenwa>(build);
    clock.advance(1s);

    EXPECT_TRUE(phone.shows("LOGIN"));
    EXPECT_TRUE(phone.all<UpdateMovie>().empty()) << "the module and the shell share the stage's events";
}

// One run of tests, one login: each start loads the module anew in this process, where what the shared
// library holds would outlive a start as it never does on a phone.
TEST_F(Package, NoUpdateFromTheAssetServerKeepsThePlayerFromTheGame) {
    const std::string errorPage = "<html><body><h1>502 Bad Gateway</h1></body></html>";
    const std::string tables = packaged("orbel/tables.json");
    const std::vector<std::pair<std::string, Reply>> offers{
        {"orbel/AppConfig.xml", Reply{errorPage}},
        {"orbel/lang/eng/LangConfig.xml", Reply{errorPage}},
        {"orbel/tables.json", Reply{errorPage}},
        {"orbel/tables.json", Reply{tables.substr(0, tables.size() / 2)}},
        {"orbel/1x/NewAppUISpriteSheet.png", Reply{errorPage}},
        {"orbel/1x/NewAppUISpriteSheet.xml", Reply{errorPage}},
        {"orbel/tables.json", Reply{.body = tables.substr(0, 100), .failure = "Connection reset"}},
        // Every address read by the network as user info and another host.
        {"orbel/AppConfig.xml",
         Reply{core::replaceAll(core::replaceAll(packaged("orbel/AppConfig.xml"), "https://localhost/",
                                                 "https://localhost\\@127.0.0.1:8443/"),
                                ">localhost/", ">localhost\\@127.0.0.1:8443/")}},
    };
    start();
    logIn();
    for (const auto& [file, reply] : offers) {
        const std::string context = file + " " + reply.body.substr(0, 20);
        ASSERT_FALSE(platform::removePath(storage.storageDirectory() / "orbel/update.xml"));
        offer(file, reply);
        start();
        ASSERT_TRUE(isInLobby()) << context;
        checkForUpdates();
        EXPECT_TRUE(phone.showsTextWith("relaunch")) << context;

        const bool isCut = reply.failure.has_value();
        for (int run = 0; run < 2; ++run) {
            start();
            // Damaged or cut off, the file may come whole the next time, so it is tried at each start.
            EXPECT_EQ(phone.shows("Play"), isCut) << context;
            EXPECT_EQ(phone.shows("Update not installed"), !isCut) << context;
            if (isCut)
                phone.tap("Play");
            clock.advance(5s);
            expectInLobby(context);
            EXPECT_TRUE(readFile(storage.storageDirectory() / file).bytes == packaged(file)) << context;
        }
    }

    ASSERT_FALSE(platform::removePath(storage.storageDirectory() / "orbel/update.xml"));
    // Neither a link, nor an older module, nor putting a newer app off costs the login.
    const auto outside = temporary.path() / "outside";
    ASSERT_FALSE(platform::writeFile(outside, "mine"));
    ASSERT_FALSE(platform::removePath(storage.storageDirectory() / "orbel/tables.json"));
    std::filesystem::create_symlink(outside, storage.storageDirectory() / "orbel/tables.json");
    start();
    expectInLobby("a link");
    EXPECT_EQ(readFile(outside).bytes, "mine");

#ifdef RUMMY_DEVELOPMENT_KEY
    const PrivateKey developmentKey = readDevelopmentKey();
    const std::string module = packaged("common/RummyApp.so");
    const auto verified = verifyModule(module, BUILD_KEY);
    ASSERT_TRUE(verified);
    offer("common/RummyApp.so", Reply{signModule(std::string(verified->code), verified->stamp.shellInterface,
                                                 "2.4.0", developmentKey)});
    checkForUpdates();
    start();
    EXPECT_TRUE(phone.shows("Update not installed"));
    clock.advance(5s);
    expectInLobby("an older module");
    EXPECT_TRUE(readFile(storage.storageDirectory() / "common/RummyApp.so").bytes == module);
#endif

    const std::string newTables = packaged("orbel/tables.json") + " ";
    offer("orbel/tables.json", Reply{newTables}, R"(id="2.5.0" isMandatory="false")");
    checkForUpdates();
    phone.tap("Later");
    clock.advance(3s);
    EXPECT_EQ(readFile(storage.storageDirectory() / "orbel/tables.json").bytes, newTables);
    for (int run = 0; run < 2; ++run) {
        start();
        checkForUpdates();
        EXPECT_TRUE(phone.shows("Later")) << run;
        phone.tap("Later");
        clock.advance(3s);
        expectInLobby("later, run " + std::to_string(run));
        EXPECT_EQ(readFile(storage.storageDirectory() / "orbel/tables.json").bytes, newTables);
    }
}

} // namespace
} // namespace rummy::launcher

namespace rummy::launcher {
namespace {

/// The package against the local server as the asset server, through the device's real network, over TLS on
/// loopback. The clock is still the test's, and runs while the network carries.
struct OverLoopback : Package {
    OverLoopback() { useRealNetwork(server.listenOnLoopback()); }

    bool playUntil(const std::function<bool()>& condition, platform::Seconds limit = 60s,
                   platform::Seconds step = 0.25s) {
        for (platform::Seconds passed{}; passed < limit; passed += step) {
            if (condition())
                return true;
            clock.advance(step);
            int turns = 0;
            test::waitForRealEvents([&turns] { return ++turns > 5; });
        }
        return condition();
    }

    void open() { phone.open({640, 960}).add<RummyAppContainer_Fenwa>(build); }

    /// Installs the package, and offers a list with one file of a higher version, served so.
    void offer(const std::string& file, devserver::Response response) {
        open();
        ASSERT_TRUE(playUntil([this] { return phone.shows("LOGIN"); }));
        const std::string address = "https://localhost/mobileappsv2/" + file;
        std::string list = packaged("orbel/version.xml");
        const std::size_t entry = list.find(">" + address + "<");
        list.replace(list.rfind(R"(version=")", entry), 16, R"(version="2.4.9" )");
        server.site.publish("/mobileappsv2/orbel/update.xml", {list});
        server.site.publish("/mobileappsv2/" + file, std::move(response));
        phone.stage().dispatch(core::ShellEvent::CHECK_FOR_UPDATE_XML);
        ASSERT_TRUE(
            playUntil([this] { return pathExists(storage.storageDirectory() / "orbel/update.xml"); }));
    }

    /// Installs the package, and offers its list changed so for the next start.
    void offerList(const std::function<void(std::string&)>& change) {
        open();
        ASSERT_TRUE(playUntil([this] { return phone.shows("LOGIN"); }));
        std::string list = packaged("orbel/version.xml");
        change(list);
        ASSERT_FALSE(platform::removePath(storage.storageDirectory() / "orbel/update.xml"));
        server.site.publish("/mobileappsv2/orbel/update.xml", {list});
        phone.stage().dispatch(core::ShellEvent::CHECK_FOR_UPDATE_XML);
        ASSERT_TRUE(
            playUntil([this] { return pathExists(storage.storageDirectory() / "orbel/update.xml"); }));
    }

    /// Starts, and tells how long the update screen held the player from the login screen.
    platform::Seconds startUntilLogin() {
        open();
        const platform::Seconds began = clock.elapsed();
        EXPECT_TRUE(playUntil(
            [this] {
                if (phone.shows("Download failed"))
                    phone.tap("Play");
                return phone.shows("LOGIN");
            },
            10min, 1s));
        return clock.elapsed() - began;
    }

    bool isStored(const std::string& file) const {
        return readFile(storage.storageDirectory() / file).bytes == packaged(file);
    }
};

TEST_F(OverLoopback, ATricklingAssetServerGivesWayToTheInstalledGame) {
    const std::string tables = packaged("orbel/tables.json");
    offer("orbel/tables.json", {.body = tables + " ", .tricklePiece = 1024, .trickleEvery = 25s});
    open();
    ASSERT_TRUE(playUntil([this] { return phone.shows("Updating the game"); }));
    const platform::Seconds began = clock.elapsed();
    ASSERT_TRUE(playUntil([this] { return phone.shows("Download failed"); }, 10min, 1s));
    EXPECT_LT(clock.elapsed() - began, 60s);
    phone.tap("Play");
    EXPECT_TRUE(playUntil([this] { return phone.shows("LOGIN"); }));
    EXPECT_TRUE(isStored("orbel/tables.json"));
}

TEST_F(OverLoopback, AnEndlessFileOrOneThatSendsTheLoginElsewhereIsNotInstalled) {
    const std::string config = packaged("orbel/AppConfig.xml");
    const std::vector<std::pair<std::string, devserver::Response>> offers{
        {"orbel/tables.json", {.body = "[" + std::string(9 << 20, ' ') + "]"}},
        {"orbel/AppConfig.xml",
         {.body = core::replaceFirst(config, "https://localhost/account/login",
                                     "https://127.0.0.1/account/login")}},
    };
    for (const auto& [file, response] : offers) {
        ASSERT_FALSE(platform::removePath(storage.storageDirectory()));
        offer(file, response);
        open();
        EXPECT_TRUE(playUntil([this] { return phone.shows("Update not installed"); })) << file;
        EXPECT_TRUE(playUntil([this] { return phone.shows("LOGIN"); })) << file;
        EXPECT_TRUE(isStored(file)) << file;
        EXPECT_TRUE(isStored("orbel/AppConfig.xml")) << file;
    }
}

TEST_F(OverLoopback, ManyNewNamesOrAHugePictureNeitherHoldTheStartNorTakeItsArt) {
    const std::string tables = packaged("orbel/tables.json");
    const auto withNames = [&tables](int count, std::string_view version) {
        return [=](std::string& list) {
            std::string entries;
            for (int name = 0; name < count; ++name)
                entries += fmt::format(
                    R"(<file version="{}" path="orbel/">https://localhost/mobileappsv2/orbel/extra{}.json</file>)",
                    version, name);
            list = core::replaceFirst(list, "</AppFiles>", entries + "</AppFiles>");
            const std::string address = ">https://localhost/mobileappsv2/orbel/tables.json<";
            list.replace(list.rfind(R"(version=")", list.find(address)), 16, R"(version="2.4.9" )");
        };
    };
    server.site.publish("/mobileappsv2/orbel/tables.json", {.body = tables + " "});
    // A list brings names in and the next raises them, served so slowly that the update runs out of time.
    // Those of one update may not stretch it, and more than one may hold are refused before anything is
    // fetched.
    for (const auto& [count, longestHold] : {std::pair{30, 45s}, {40, 10s}}) {
        ASSERT_FALSE(platform::removePath(storage.storageDirectory()));
        offerList(withNames(count, "1"));
        startUntilLogin();
        ASSERT_EQ(readFile(storage.storageDirectory() / "orbel/tables.json").bytes, tables + " ") << count;
        for (int name = 0; name < count; ++name)
            server.site.publish(
                fmt::format("/mobileappsv2/orbel/extra{}.json", name),
                {.body = "[" + std::string(8000, ' ') + "]", .tricklePiece = 64, .trickleEvery = 1s});
        offerList(withNames(count, "2"));
        const platform::Seconds held = startUntilLogin();
        std::cout << count << " new names held the update screen for " << held.count() << " s\n";
        EXPECT_LT(held, longestHold) << count;
        EXPECT_FALSE(pathExists(storage.storageDirectory() / "orbel/extra0.json")) << count;
    }

    const std::string sheet = "orbel/1x/NewAppUISpriteSheet.png";
    ASSERT_FALSE(platform::removePath(storage.storageDirectory()));
    offer(sheet, {.body = greyPicture(5500, 5500)});
    startUntilLogin();
    EXPECT_TRUE(phone.shows("LOGIN"));
    EXPECT_TRUE(isStored(sheet));
}

#ifdef RUMMY_DEVELOPMENT_KEY
TEST_F(OverLoopback, AnErrorPageInPlaceOfTheModuleIsFetchedAgainAtTheNextStart) {
    const PrivateKey developmentKey = readDevelopmentKey();
    const std::string module = packaged("common/RummyApp.so");
    const auto verified = verifyModule(module, BUILD_KEY);
    ASSERT_TRUE(verified);
    const std::string newer =
        signModule(std::string(verified->code), verified->stamp.shellInterface, "2.4.9", developmentKey);

    offer("common/RummyApp.so",
          {.body = "<html><body><h1>200 OK</h1><p>Sign in to the network</p></body></html>",
           .contentType = "text/html"});
    open();
    EXPECT_TRUE(playUntil([this] { return phone.shows("Update not installed"); }));
    EXPECT_TRUE(playUntil([this] { return phone.shows("LOGIN"); }));
    EXPECT_TRUE(isStored("common/RummyApp.so"));

    server.site.publish("/mobileappsv2/common/RummyApp.so", {.body = newer});
    startUntilLogin();
    EXPECT_TRUE(readFile(storage.storageDirectory() / "common/RummyApp.so").bytes == newer);
}
#endif

} // namespace
} // namespace rummy::launcher
