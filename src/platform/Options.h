#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace rummy::platform {

/// What a phone would supply, taken from the command line of the executable.
struct Options {
    struct Screen {
        int width = 640;
        int height = 960;
    };
    struct Location {
        double latitude = 0;
        double longitude = 0;
    };

    Screen screen;
    std::optional<std::string> os;
    std::optional<std::string> appType;
    std::optional<std::string> skin;
    /// The storage directory is "rummy-client" inside it.
    std::optional<std::filesystem::path> dataDir;
    std::optional<Location> location;
    /// From the port that an address names to the port that is really used.
    std::map<std::uint16_t, std::uint16_t> portMap;
    std::optional<std::filesystem::path> caFile;
    bool wantsHelp = false;

    /// Reads the arguments that follow the program's name. Throws `BadOption`.
    static Options parse(std::span<const std::string> arguments);
    /// The options, each with its default; the edition's skin and app type are the build's.
    static std::string help(std::string_view skin, std::string_view appType);
};

struct BadOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace rummy::platform
