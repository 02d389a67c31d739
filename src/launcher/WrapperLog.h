#pragma once

#include <string_view>

namespace rummy::launcher {

/// The launcher's log, which posts each line at once.
struct WrapperLog {
    WrapperLog() = delete;

    static void LogMessage(std::string_view text, std::string_view version = {}, std::string_view skin = {});
};

} // namespace rummy::launcher
