#pragma once

#include "platform/Task.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummy::core {

/// The lines that wait for the next upload, mirrored in the player's local store so that they outlive a kill.
class LogVO {
public:
    void storeMessage(std::string line);
    void clearMessages();

    std::size_t size() const { return _lines.size(); }
    /// Every held line, each followed by a line feed.
    std::string getMessage() const;

    /// What an earlier run left under the current alias, in the form of `getMessage`. It is given out once.
    std::optional<std::string> takeLastRun();

    /// When the held lines last went up, in milliseconds since the start.
    std::optional<double> lastUpload;
    /// The heading of an upload that had to wait for the next one.
    std::string waitingHeading;
    /// The upload that waits for the end of the gap since the last.
    platform::Handle waitingUpload;

private:
    void rememberLastRun();
    void mirror();

    std::vector<std::string> _lines;
    /// By alias, read before this run first overwrites that alias's store.
    std::map<std::string, std::optional<std::string>> _lastRuns;
};

} // namespace rummy::core
