/*
 * Reads files whole or in part, and writes them so that a target holds either its old content or
 * all of the new. Each write goes through an `AtomicFile`, which fills a staged file beside the
 * target and renames it in `commit`. The first error sticks: later steps do nothing and `commit`
 * returns it, so callers check only there. Readers share `openRegular`, which refuses whatever is
 * not a regular file.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace fs = std::filesystem;

namespace rummy::platform {
namespace {

// `isStagedName` expects exactly this many digits, so files staged under another count would no
// longer be recognised.
constexpr std::size_t STAGED_DIGITS = 8;
constexpr std::size_t READ_CHUNK = 1 << 16;
// The most to ask of the system in one call; a larger file takes more rounds.
constexpr std::size_t COPY_CHUNK = std::size_t{1} << 30;

// To be called right after the failure, before another system call changes `errno`.
std::string lastError() {
    return std::strerror(errno);
}

/// Closes a descriptor when it goes.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    // The source is left with -1, so that only one of the two closes the number.
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }

    int number;
};

/// Opens a regular file for reading, and nothing else: opening a pipe for reading waits for a writer.
Descriptor openRegular(const fs::path& file, FileError& error, off_t& size) {
    // The type is checked on the open descriptor and not on the path, so the file that was checked
    // is the one that is read. On failure `error` is set, and a descriptor that did open is closed
    // on return.
    Descriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (input.number < 0 || fstat(input.number, &status) != 0) {
        error = lastError();
    } else if (!S_ISREG(status.st_mode)) {
        error = "it is not a regular file";
    } else {
        size = status.st_size;
        return input;
    }
    return Descriptor(-1);
}

// Gives the mark and eight lower-case hexadecimal digits, the form that `isStagedName` looks for.
// The two must change together.
std::string stagedSuffix() {
    // Caches are written on worker threads too.
    thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string suffix(AtomicFile::STAGED_MARK);
    for (std::size_t digit = 0; digit < STAGED_DIGITS; ++digit)
        suffix.push_back(DIGITS[random() % DIGITS.size()]);
    return suffix;
}

} // namespace

FileContent readFile(const fs::path& file) {
    FileError error;
    off_t size = 0;
    const Descriptor input = openRegular(file, error, size);
    if (error)
        return {{}, std::move(error)};
    // Straight into the result: copying the module and the sprite sheet once more would slow every start. The
    // byte beyond the file's size finds its end without growing the result, which would copy it all.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        // Full only if the file has more than the size it reported, for instance because it is
        // growing. Without more room the next read would ask for 0 bytes, get 0, and pass for the
        // end. A file of 10 bytes has a buffer of 11: one read gives 10, the next finds the end in
        // the last byte.
        if (length == bytes.size())
            bytes.resize(bytes.size() + READ_CHUNK);
        const ssize_t read = ::read(input.number, bytes.data() + length, bytes.size() - length);
        if (read < 0 && errno == EINTR)
            continue;
        // What was read so far is dropped: a caller gets the whole file or an error.
        if (read < 0)
            return {{}, lastError()};
        if (read == 0)
            break;
        length += static_cast<std::size_t>(read);
    }
    bytes.resize(length);
    return {std::move(bytes), std::nullopt};
}

namespace {

// Of 100 bytes, a count of 30 reads from 70 at the end or from 0 at the start; a count of 200
// gives all 100 either way. Failure to open gives an empty string, the same as an empty file.
std::string readRange(const fs::path& file, std::size_t count, bool isEnd) {
    FileError error;
    off_t size = 0;
    const Descriptor input = openRegular(file, error, size);
    const off_t start = isEnd ? std::max<off_t>(size - static_cast<off_t>(count), 0) : 0;
    if (error || lseek(input.number, start, SEEK_SET) != start)
        return {};
    std::string bytes(std::min(static_cast<std::size_t>(size - start), count), '\0');
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t read = ::read(input.number, bytes.data() + length, bytes.size() - length);
        if (read < 0 && errno == EINTR)
            continue;
        // An error or an early end, as when the file has been cut short meanwhile, gives what was
        // read until then.
        if (read <= 0)
            break;
        length += static_cast<std::size_t>(read);
    }
    bytes.resize(length);
    return bytes;
}

} // namespace

std::string readFileEnd(const fs::path& file, std::size_t count) {
    return readRange(file, count, true);
}

std::string readFileStart(const fs::path& file, std::size_t count) {
    return readRange(file, count, false);
}

FileError writeFile(const fs::path& file, std::string_view bytes, Flush flush) {
    AtomicFile output(file, flush);
    output.append(bytes);
    return output.commit();
}

FileError copyFile(const fs::path& source, const fs::path& target, Flush flush) {
    FileError error;
    off_t size = 0;
    const Descriptor input = openRegular(source, error, size);
    if (error)
        return error;
    // Only made once the source is open, so that a missing source creates neither the target's
    // folder nor a staged file.
    AtomicFile output(target, flush);
    output.appendFrom(input.number);
    return output.commit();
}

FileError writePrivateFile(const fs::path& file, std::string_view bytes) {
    AtomicFile output(file);
    // Done while the staged file is still empty, before the private bytes go in. The rename keeps
    // this mode, whatever mode the replaced file had.
    output.restrictToOwner();
    output.append(bytes);
    return output.commit();
}

// Flushes a file that already has its name: first its content, then the folder entry that leads to
// it.
FileError flushFile(const fs::path& file) {
    FileError error;
    off_t size = 0;
    const Descriptor output = openRegular(file, error, size);
    if (!error && fdatasync(output.number) != 0)
        error = lastError();
    return error ? error : syncFolderOf(file);
}

FileError syncFolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    // A bare file name has no parent path and lies in the current folder.
    const Descriptor folder(open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.number < 0 || fsync(folder.number) != 0)
        return lastError();
    return std::nullopt;
}

// A folder goes with all that it contains. A path that does not exist is no error.
FileError removePath(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return error ? FileError(error.message()) : std::nullopt;
}

// A path that cannot be examined counts as absent, and so does a link whose target is gone.
bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view relative) {
    // System calls take a path only up to its first null character, so the path opened would not
    // be the one checked here.
    if (relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Normalising leaves `..` only at the front of a relative path, so a look at the first part is
    // enough. `a/../b` becomes `b` and passes; `a/../../b` becomes `../b` and is refused, as are
    // `/b` and `a/..`, which becomes the folder itself.
    const fs::path below = fs::path(relative).lexically_normal();
    if (below.empty() || below.has_root_path() || below == "." || *below.begin() == "..")
        return std::nullopt;
    return folder / below;
}

AtomicFile::AtomicFile(const fs::path& target, Flush flush) : _target(target), _flush(flush) {
    std::error_code reportedByOpen;
    // A folder that could not be made shows up as the failure of `open` below, which gives the
    // reason.
    fs::create_directories(target.parent_path(), reportedByOpen);
    // A new name each time, never one that is there already, and never through a link.
    for (int attempt = 0; attempt < 4 && _descriptor < 0; ++attempt) {
        // Beside the target, because a rename cannot cross file systems.
        _staged = target;
        _staged += stagedSuffix();
        _descriptor = open(_staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name that is taken is worth another try.
        if (_descriptor < 0 && errno != EEXIST)
            break;
    }
    if (_descriptor < 0)
        _error = lastError();
    // Kept apart from the descriptor, which `finish` resets: the destructor must still know that
    // there is a staged file of its own to delete.
    _isCreated = _descriptor >= 0;
}

AtomicFile::~AtomicFile() {
    if (_descriptor >= 0)
        close(_descriptor);
    // After a commit the staged name is gone, and the content lives on as the target.
    if (_isCreated && !_isCommitted)
        unlink(_staged.c_str());
}

void AtomicFile::restrictToOwner() {
    if (!_error && fchmod(_descriptor, S_IRUSR | S_IWUSR) != 0)
        _error = lastError();
}

void AtomicFile::append(std::string_view bytes) {
    while (!_error && !bytes.empty()) {
        // `finish` has closed it; this turns a late append into an error that `commit` will
        // return.
        if (_descriptor < 0) {
            _error = "the file is closed";
            break;
        }
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            _error = lastError();
            break;
        }
        _size += static_cast<std::uintmax_t>(written);
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AtomicFile::appendFrom(int input) {
    // The system copies the bytes itself, or shares them on a file system that can; through a buffer only
    // where the two files cannot be copied between directly.
    bool isDirect = true;
    std::string buffer;
    while (!_error) {
        if (_descriptor < 0) {
            _error = "the file is closed";
            return;
        }
        if (isDirect) {
            // Null offsets make the call use and advance the positions of both descriptors. If it
            // stops being possible, the buffered copy below therefore goes on exactly where this
            // one ended.
            const ssize_t copied = copy_file_range(input, nullptr, _descriptor, nullptr, COPY_CHUNK, 0);
            if (copied > 0)
                _size += static_cast<std::uintmax_t>(copied);
            else if (copied == 0)
                return;
            else if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
                isDirect = false;
            else if (errno != EINTR)
                _error = lastError();
            continue;
        }
        buffer.resize(READ_CHUNK);
        const ssize_t read = ::read(input, buffer.data(), buffer.size());
        if (read > 0)
            append(std::string_view(buffer.data(), static_cast<std::size_t>(read)));
        else if (read == 0)
            return;
        else if (errno != EINTR)
            _error = lastError();
    }
}

FileError AtomicFile::finish() {
    // On the disk before its name replaces the target's: a rename that reaches the disk first would leave the
    // target empty after a power cut.
    if (_descriptor >= 0 && !_error && _flush == Flush::Wait && fdatasync(_descriptor) != 0)
        _error = lastError();
    // Closing can report a write that failed late. The number is given up even then, so a second
    // call finds nothing to close.
    if (_descriptor >= 0 && close(std::exchange(_descriptor, -1)) != 0 && !_error)
        _error = lastError();
    return _error;
}

FileError AtomicFile::commit() {
    if (finish())
        return _error;
    // A repeated commit succeeds without a second rename, for which the staged file no longer
    // exists.
    if (_isCommitted)
        return std::nullopt;
    // Renaming replaces a link itself, and not what it points at.
    if (rename(_staged.c_str(), _target.c_str()) != 0)
        return _error = lastError();
    // Set before the folder is flushed: if that fails, an error is returned although the target
    // already has its new content.
    _isCommitted = true;
    // The new name lives in the folder, which reaches the disk on its own.
    return _flush == Flush::Wait ? syncFolderOf(_target) : std::nullopt;
}

// The length must match exactly, so the target itself and names that merely begin like it are
// refused. Seven digits or a capital `A` among the eight do not pass either.
bool AtomicFile::isStagedName(std::string_view name, std::string_view targetName) {
    if (name.size() != targetName.size() + STAGED_MARK.size() + STAGED_DIGITS ||
        !name.starts_with(targetName) || name.substr(targetName.size(), STAGED_MARK.size()) != STAGED_MARK)
        return false;
    return std::ranges::all_of(name.substr(targetName.size() + STAGED_MARK.size()), [](char digit) {
        return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
    });
}

// Deletes what interrupted writes of this target left behind. It cannot tell these from a write
// still under way, so none may be running for the same target.
FileError AtomicFile::removeUnfinished(const fs::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        // A link is deleted itself, and what it points at stays.
        if (isStagedName(entry->path().filename().string(), targetName) &&
            entry->symlink_status(kind).type() != fs::file_type::directory)
            fs::remove(entry->path(), error);
    }
    // Without the folder there is nothing to remove, which counts as success.
    return error && error != std::errc::no_such_file_or_directory ? FileError(error.message()) : std::nullopt;
}

} // namespace rummy::platform
