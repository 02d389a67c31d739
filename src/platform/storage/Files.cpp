#include "platform/storage/Files.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace fs = std::filesystem;

namespace rummy::platform {

FileContent readFile(const fs::path& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {{}, input.errorString().toStdString()};
    // Straight into the result: copying the module and the sprite sheet once more would slow every start.
    std::string bytes(static_cast<std::size_t>(input.size()), '\0');
    const qint64 length = input.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (length < 0)
        return {{}, input.errorString().toStdString()};
    bytes.resize(static_cast<std::size_t>(length));
    return {std::move(bytes), std::nullopt};
}

std::string readFileEnd(const std::filesystem::path& file, std::size_t count) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly) ||
        !source.seek(std::max<qint64>(source.size() - static_cast<qint64>(count), 0)))
        return {};
    return source.readAll().toStdString();
}

FileError writeFile(const fs::path& file, std::string_view bytes) {
    AtomicFile output(file);
    output.append(bytes);
    return output.commit();
}

FileError writePrivateFile(const fs::path& file, std::string_view bytes) {
    AtomicFile output(file);
    output.restrictToOwner();
    output.append(bytes);
    return output.commit();
}

FileError removePath(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return error ? FileError(error.message()) : std::nullopt;
}

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    const fs::path below = fs::path(relative).lexically_normal();
    if (below.empty() || below.has_root_path() || below == "." || *below.begin() == "..")
        return std::nullopt;
    return folder / below;
}

AtomicFile::AtomicFile(const fs::path& target)
    : _file(std::make_unique<QSaveFile>(QFile::decodeName(target.c_str()))) {
    std::error_code reportedByOpen;
    // The file would otherwise replace what the link points at, wherever that is.
    if (fs::is_symlink(target, reportedByOpen))
        fs::remove(target, reportedByOpen);
    fs::create_directories(target.parent_path(), reportedByOpen);
    if (!_file->open(QIODevice::WriteOnly))
        _error = _file->errorString().toStdString();
}

AtomicFile::~AtomicFile() = default;

void AtomicFile::restrictToOwner() {
    if (!_error && !_file->setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        _error = _file->errorString().toStdString();
}

void AtomicFile::append(std::string_view bytes) {
    if (!_error && _file->write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
        _error = _file->errorString().toStdString();
}

FileError AtomicFile::commit() {
    // Flushed apart: commit() does not notice a disk that fills up under the last buffered bytes.
    if (!_error && !(_file->flush() && _file->commit()))
        _error = _file->errorString().toStdString();
    return _error;
}

FileError AtomicFile::removeUnfinished(const fs::path& target) {
    // QSaveFile writes beside the target, under its name, a dot and six random letters. Where the file system
    // can, the file has no name until it is committed. The product names no file of its own that way.
    constexpr std::size_t RANDOM_PART = 6;
    const std::string prefix = target.filename().string() + ".";
    const auto isUnfinished = [&](const std::string& name) {
        if (name.size() != prefix.size() + RANDOM_PART || !name.starts_with(prefix))
            return false;
        const auto isLetter = [](char letter) {
            return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
        };
        return std::ranges::all_of(std::string_view(name).substr(prefix.size()), isLetter);
    };
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        if (isUnfinished(entry->path().filename().string()) && !entry->is_directory(kind))
            fs::remove(entry->path(), error);
    }
    return error && error != std::errc::no_such_file_or_directory ? FileError(error.message()) : std::nullopt;
}

} // namespace rummy::platform
