#pragma once

#include "platform/storage/Files.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How the updater writes the storage directory: never through a link, and so that a write or an update that
// is cut off anywhere can be told and undone at the next start.
namespace rummy::launcher {

/// Each path from the storage directory down to this one, which is included; none for a path outside.
std::vector<std::filesystem::path> stepsTo(const std::filesystem::path& path);
bool leadsThroughLink(const std::filesystem::path& path);
/// Removes each link on the way from the storage directory to this path, and the path itself if it is one, so
/// that what is written there stays inside.
const std::filesystem::path& unlinked(const std::filesystem::path& path);
[[nodiscard]] platform::FileError writeStored(const std::filesystem::path& file, std::string_view bytes,
                                              platform::Flush flush = platform::Flush::Wait);
/// As `unlinked`, and removes as well what else lies in the way of a file there: a folder in its place, or a
/// file in the place of one of its folders.
const std::filesystem::path& cleared(const std::filesystem::path& path);

/// Beside a file that an update is replacing lies the file that it replaces, under its name and this.
inline constexpr std::string_view REPLACED_MARK = ".replaced";

/// Puts back what an update that was cut off had replaced of these files, and deletes what writes that were
/// cut off left beside them; nothing through a link. A line for each failure.
std::vector<std::string> tidyAfterCutOff(const std::vector<std::filesystem::path>& targets);

/// The files of one update, each staged beside its target, which replace their targets all together or not
/// at all.
class StagedUpdate {
public:
    /// Why no file can be written there. Checked for every file before the first is fetched.
    static std::optional<std::string> checkTarget(const std::filesystem::path& target);

    platform::AtomicFile& stage(const std::filesystem::path& target);

    struct Outcome {
        platform::FileError error;
        /// After a failure, whether every target holds what it held before.
        bool isPutBack = true;
    };
    /// Replaces every target, then writes `list`, the list that names the new files, and only then deletes
    /// the files that were replaced: a start after a cut-off before the list is written puts the old files
    /// back, and one after it keeps the new. When a step fails, every target gets its file back and the list
    /// stays. `goesOn` is asked before each step, and stops the commit there as a killed process would.
    Outcome commit(const std::filesystem::path& list, std::string_view listText,
                   const std::function<bool()>& goesOn = {});
    void clear() { _files.clear(); }

    /// Makes good an update whose commit was cut off beside this list, if any: it keeps the new files when
    /// the list was written, and else puts the old ones back. A line for each failure.
    static std::vector<std::string> finishCutOff(const std::filesystem::path& list);
    /// Lies beside the list while its files are replaced, holding the list that is about to be written.
    static std::filesystem::path markOf(const std::filesystem::path& list);

private:
    std::vector<std::unique_ptr<platform::AtomicFile>> _files;
};

} // namespace rummy::launcher
