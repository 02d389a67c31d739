#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rummy::platform {

/// Why a file operation failed; empty when it succeeded.
using FileError = std::optional<std::string>;

/// The outcome of reading a whole file.
struct FileContent {
    std::string bytes;
    FileError error;
};

/// Reads only a regular file: a pipe or a device in its place would block the reader, or never end.
FileContent readFile(const std::filesystem::path& file);
/// At most the last `count` bytes; empty for a file that cannot be read.
std::string readFileEnd(const std::filesystem::path& file, std::size_t count);
/// At most the first `count` bytes; empty for a file that cannot be read.
std::string readFileStart(const std::filesystem::path& file, std::size_t count);

/// Whether a write waits until its bytes and its name are on the disk. Only a file that is checked whenever
/// it is read, and made again when it is damaged, may do without, as a copy of the package's or a cache does:
/// a power cut may then leave it empty or torn.
enum class Flush : bool { Skip, Wait };

/// Replaces the file in one step, making its folder first: a reader finds the old content or the new, never a
/// part, and so does the next start after a power cut.
[[nodiscard]] FileError writeFile(const std::filesystem::path& file, std::string_view bytes,
                                  Flush flush = Flush::Wait);

/// Replaces `target` in one step, as `writeFile` does, with the content of the regular file `source`. The
/// system copies the bytes itself where it can, so that a large file passes through no buffer of the app.
[[nodiscard]] FileError copyFile(const std::filesystem::path& source, const std::filesystem::path& target,
                                 Flush flush = Flush::Wait);

/// As `writeFile`, for a secret: from its first byte on, only the file's owner can read it.
[[nodiscard]] FileError writePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Brings a file that was written without waiting to the disk, with its name.
[[nodiscard]] FileError flushFile(const std::filesystem::path& file);

/// Brings to the disk what the folder of `path` holds: the names that were made, replaced or deleted in it.
[[nodiscard]] FileError syncFolderOf(const std::filesystem::path& path);

/// Deletes a file, or a folder with everything in it. What does not exist counts as deleted.
[[nodiscard]] FileError removePath(const std::filesystem::path& path);

bool pathExists(const std::filesystem::path& path);

/// `folder`/`relative`, or nothing when that would not lie below `folder`: for names that come from outside.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& folder,
                                                std::string_view relative);

/// A file written piece by piece beside its target, under a name of its own (the target's name,
/// `STAGED_MARK` and eight hexadecimal digits), which replaces the target at `commit`, the bytes and the new
/// name both on the disk when it returns, so that a power cut leaves the old file or the new. Dropped before
/// that, it leaves the target untouched and deletes what it wrote. A target that is a link is replaced by the
/// file, and what it points at is left alone.
class AtomicFile {
public:
    static constexpr std::string_view STAGED_MARK = ".staged-";

    explicit AtomicFile(const std::filesystem::path& target, Flush flush = Flush::Wait);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void restrictToOwner();
    /// A failure to open or write the file is reported by `finish` and `commit`.
    void append(std::string_view bytes);
    /// Appends what the open file `input` holds from its position on to its end.
    void appendFrom(int input);
    /// The bytes appended so far.
    std::uintmax_t size() const { return _size; }
    /// Where the bytes lie until `commit`.
    const std::filesystem::path& stagedPath() const { return _staged; }
    const std::filesystem::path& target() const { return _target; }
    /// Closes the staged file, so that it can be read back whole before it replaces the target.
    [[nodiscard]] FileError finish();
    [[nodiscard]] FileError commit();

    /// Whether a writer of a target with this name stages its bytes under `name`.
    static bool isStagedName(std::string_view name, std::string_view targetName);
    /// Deletes the files that writers of this target left beside it when their process ended before
    /// `commit`. What lies there under any other name stays, and so does whatever a link points at.
    [[nodiscard]] static FileError removeUnfinished(const std::filesystem::path& target);

private:
    std::filesystem::path _target;
    std::filesystem::path _staged;
    int _descriptor = -1;
    std::uintmax_t _size = 0;
    bool _isCreated = false;
    bool _isCommitted = false;
    Flush _flush;
    FileError _error;
};

} // namespace rummy::platform
