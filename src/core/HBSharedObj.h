#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rummy::core {

/// The local store of log lines, one for each alias.
struct HBSharedObj {
    HBSharedObj() = delete;

    /// A failure to write costs only the copy on the disk, and has no log to go to.
    static void storeLogData(const std::vector<std::string>& lines);
    static std::optional<std::vector<std::string>> getStoredLogData();
};

} // namespace rummy::core
