#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rummy::core {

/// The table that a log line is about; by default, and for the id 0, the lobby.
struct LogTable {
    LogTable(int tableId = 0) : id(tableId) {}
    /// The models hold table ids as text.
    LogTable(const std::string& tableId);

    int id;
};

/// The diagnostic trail, which goes to the operator's log host in batches. No line may hold a password or a
/// session id.
class Log {
public:
    /// Tells the reader of the code how grave a line is. The log host's format has no place for it.
    enum class Level { Error, Info };
    static constexpr Level MESSAGE_ERR = Level::Error;
    static constexpr Level MESSAGE_INFO = Level::Info;

    Log() = delete;

    static void LogMessage(std::string_view text, Level level = MESSAGE_ERR, LogTable table = {});

    /// Writes "Exception !!! Owner at step ==what".
    static void logException(std::string_view owner, std::string_view step, std::string_view what,
                             LogTable table = {});

    /// Makes every exception that escapes a listener, timer, touch or completion a line of this log.
    static void captureFailures();

    /// Uploads the held lines at once, or when the gap since the last upload ends if that was too recent.
    static void logAllInfo(std::string_view reason = {});

    /// Uploads the lines that an earlier run left under the current alias, unless they have gone up already.
    static void checkForShareObjectLogData();

    /// Posts a text to the log host as it stands. Nobody reads the reply, and a failed post is not repeated.
    static void upload(const std::string& text);

    /// Hears each line as it is written.
    static inline std::function<void(const std::string& line)> observer;

private:
    static void LogInfo(int tableId);
};

} // namespace rummy::core
