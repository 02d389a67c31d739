/*
 * Checks how Options::parse turns command-line words into typed settings, how it refuses words it
 * cannot use, and what Options::help tells the user. The words reach parse as a plain vector, each
 * option followed by its value, so no process has to be started. A refusal is a thrown BadOption,
 * not a half-filled result.
 */
#include "platform/Options.h"

#include <gmock/gmock.h>

namespace rummy::platform {
namespace {

using Arguments = std::vector<std::string>;

TEST(Options, ReadsWhatAPhoneWouldSupply) {
    const auto options = Options::parse(Arguments{"--screen", "1080x2340", "--os", "ios", "--location",
                                                  "12.5,-77", "--port-map", "443:8443"});

    EXPECT_EQ(options.screen.height, 2340);
    EXPECT_EQ(options.os, "ios");
    EXPECT_EQ(options.location->longitude, -77);
    EXPECT_EQ(options.portMap.at(443), 8443);
}

// The longer side becomes the height: 1400x646 is read as 646 wide and 1400 high, while 1080x2340
// above keeps its order.
TEST(Options, AScreenGivenLongSideFirstIsThePhoneHeldUpright) {
    const auto options = Options::parse(Arguments{"--screen", "1400x646"});

    EXPECT_EQ(options.screen.width, 646);
    EXPECT_EQ(options.screen.height, 1400);
}

// In turn: an unknown option, a missing value, half a size, an unknown system, a latitude beyond
// 90, one that is no number, a port above 65535 and an absent file. The message must hold
// arguments[0], the option itself.
TEST(Options, RefusalsNameTheOption) {
    for (const Arguments& arguments : std::vector<Arguments>{{"--fast"},
                                                             {"--screen"},
                                                             {"--screen", "640x"},
                                                             {"--os", "linux"},
                                                             {"--location", "91,0"},
                                                             {"--location", "nan,0"},
                                                             {"--port-map", "443:70000"},
                                                             {"--ca-file", "/no/such.pem"}})
        EXPECT_THAT([&] { Options::parse(arguments); },
                    testing::ThrowsMessage<BadOption>(testing::HasSubstr(arguments[0])));
}

TEST(Options, HelpGivesEachDefaultAndThatADesktopNeedsAPosition) {
    const std::string help = Options::help("kesto", "chip");
    for (const char* line : {"(default: 640x960, reduced to fit the monitor)", "(default: android)",
                             "(default: chip)", "or at the first kesto)", "which most desktops lack"})
        EXPECT_THAT(help, testing::HasSubstr(line));
}

} // namespace
} // namespace rummy::platform
