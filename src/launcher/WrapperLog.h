#pragma once

#include <string_view>

namespace rummy::launcher {

/// The launcher's log, which posts each line at once.
struct WrapperLog {
    WrapperLog() = delete;

    static void LogMessage(std::string_view text, std::string_view version = {}, std::string_view skin = {});

    /// Keeps the lines from now on until `release`: the first post opens a secure connection, which would
    /// hold up the first frame.
    static void hold();
    /// Posts what was held, in order, and each later line at once.
    static void release();
};

} // namespace rummy::launcher
