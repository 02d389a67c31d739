/*
 * Reads the command line, starts the runtime and puts the launcher's container on the stage, then
 * stays in the runtime's loop until that returns the exit code. Errors thrown on the way end up in
 * `main`, which prints them and turns them into an exit code.
 */
#include "launcher/RummyAppContainer_Fenwa.h"
#include "launcher/WrapperLog.h"
#include "platform/EventScope.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace {

using namespace rummy;
using launcher::RummyAppContainer_Fenwa;

constexpr launcher::PublicKey MODULE_KEY{
#include "PublicKey.inc"
};

// Set apart from `EXIT_FAILURE`, so that a caller can tell a wrong option from a failed run.
constexpr int BAD_USAGE = 2;

int run(const platform::Options& options) {
    platform::Runtime runtime(options);
    if (options.skin && !RummyAppContainer_Fenwa::isSkin(*options.skin))
        throw platform::BadOption("--skin: there is no skin '" + *options.skin + "'");

    // Until the game module brings its own log.
    platform::setFailureHandler([](std::string_view where, std::string_view what) {
        launcher::WrapperLog::LogMessage(
            fmt::format("Exception !!! RummyAppContainer at {} =={}", where, what));
    });
    // Options from the command line win over the values built in; without an `os` option the
    // device counts as "android".
    const launcher::ShellState build{.appVersion = RUMMY_APP_VERSION,
                                     .skinName = options.skin.value_or(RUMMY_SKIN),
                                     .appType = options.appType.value_or(RUMMY_APP_TYPE),
                                     .deviceOS = options.os.value_or("android"),
                                     .moduleKey = MODULE_KEY};
    // The flag tells the container whether the skin was asked for on the command line or is the
    // built-in one.
    platform::Stage::current().add<RummyAppContainer_Fenwa>(build, options.skin.has_value());
    return runtime.run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Starts at `argv + 1` to leave out the program's name.
        const auto options = platform::Options::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.wantsHelp)
            return run(options);
        fmt::print("{}", platform::Options::help(RUMMY_SKIN, RUMMY_APP_TYPE));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "rummy: {}\n", error.what());
        return dynamic_cast<const platform::BadOption*>(&error) ? BAD_USAGE : EXIT_FAILURE;
    }
}
