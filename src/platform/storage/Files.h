#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSaveFile;

namespace rummy::platform {

/// Why a file operation failed; empty when it succeeded.
using FileError = std::optional<std::string>;

/// The outcome of reading a whole file.
struct FileContent {
    std::string bytes;
    FileError error;
};

FileContent readFile(const std::filesystem::path& file);
/// At most the last `count` bytes; empty for a file that cannot be read.
std::string readFileEnd(const std::filesystem::path& file, std::size_t count);

/// Replaces the file in one step, making its folder first: a reader finds the old content or the new, never a
/// part.
[[nodiscard]] FileError writeFile(const std::filesystem::path& file, std::string_view bytes);

/// As `writeFile`, for a secret: from its first byte on, only the file's owner can read it.
[[nodiscard]] FileError writePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Deletes a file, or a folder with everything in it. What does not exist counts as deleted.
[[nodiscard]] FileError removePath(const std::filesystem::path& path);

bool pathExists(const std::filesystem::path& path);

/// `folder`/`relative`, or nothing when that would not lie below `folder`: for names that come from outside.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& folder,
                                                std::string_view relative);

/// A file written piece by piece beside its target, which it replaces at `commit`; dropped before that, it
/// leaves the target untouched. A target that is a link is replaced by the file, and what it points at is
/// left alone.
class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();

    void restrictToOwner();
    /// A failure to open or write the file is reported by `commit`.
    void append(std::string_view bytes);
    [[nodiscard]] FileError commit();

private:
    std::unique_ptr<QSaveFile> _file;
    FileError _error;
};

} // namespace rummy::platform
