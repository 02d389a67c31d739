#include "platform/storage/Files.h"

#include <QFile>
#include <QSaveFile>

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

} // namespace rummy::platform
