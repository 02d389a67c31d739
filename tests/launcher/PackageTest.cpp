#include "launcher/RummyAppContainer_Fenwa.h"
#include "support/PlatformTest.h"

namespace rummy::launcher {
namespace {

using Package = test::PlatformTest;

constexpr PublicKey BUILD_KEY{
#include "PublicKey.inc"
};

TEST_F(Package, AfterSeedingWasCutOffTheRealModuleLoadsAndAsksForTheLogin) {
    const ShellState build{"2.4.5", "orbel", "cash", "android", BUILD_KEY};
    phone.stage().add<RummyAppContainer_Fenwa>(build);
    while (!platform::pathExists(storage.storageDirectory() / MODULE_FILE))
        clock.step();
    ASSERT_FALSE(platform::pathExists(storage.storageDirectory() / "orbel/AppConfig.xml"));

    phone.open({640, 960}).add<RummyAppContainer_Fenwa>(build);
    clock.advance(1s);

    EXPECT_TRUE(phone.shows("LOGIN"));
    EXPECT_TRUE(phone.all<UpdateMovie>().empty()) << "the module and the shell share the stage's events";
}

} // namespace
} // namespace rummy::launcher
