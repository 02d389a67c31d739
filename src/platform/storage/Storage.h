#pragma once

#include "platform/Current.h"
#include "platform/Object.h"
#include "platform/Options.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rummy::platform {

/// The app's two directories, and the file operations that complete as a later event.
class Storage : public Current<Storage> {
public:
    /// The package is the folder of the executable; the storage directory is the one that the options ask
    /// for.
    explicit Storage(const Options& options);
    Storage(const std::filesystem::path& appDirectory, const std::filesystem::path& storageDirectory);

    /// The installed package; read-only.
    const std::filesystem::path& appDirectory() const { return _appDirectory; }
    /// The app's own writable directory. It need not exist: every write makes the folders it needs.
    const std::filesystem::path& storageDirectory() const { return _storageDirectory; }

    static Handle read(Object& owner, std::filesystem::path file, std::function<void(FileContent)> onDone);
    /// Replaces the target in one step.
    static Handle copy(Object& owner, std::filesystem::path source, std::filesystem::path target,
                       std::function<void(FileError)> onDone, Flush flush = Flush::Wait);

    /// Brings these files, which were written without waiting, to the disk one after another on another
    /// thread, so that whoever wrote them need not wait.
    static void flushLater(std::vector<std::filesystem::path> files);

    /// Bytes that can still be written to the storage directory.
    std::uintmax_t freeSpace() const;

    KeyValueStore keyValueStore(std::string_view name) const;

    /// Where a picture's decoded pixels are kept for the next start.
    struct PixelCaches {
        /// Written when it holds none of the picture's present bytes; always in the storage directory.
        std::filesystem::path cache;
        /// The package's pixels of its own copy of the picture; only read.
        std::filesystem::path shipped;
    };
    /// For a picture of the package or of the storage directory, which holds the package's files until an
    /// update replaces them; none for one elsewhere.
    std::optional<PixelCaches> pixelCachesOf(const std::filesystem::path& picture) const;

private:
    std::filesystem::path _appDirectory;
    std::filesystem::path _storageDirectory;
};

} // namespace rummy::platform
