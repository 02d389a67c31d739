/*
 * Ties file operations to two directories, both made absolute at construction. Reading and copying
 * go through the owner's `later`, whose handle is returned to the caller, while flushing runs on
 * Qt's global thread pool and reports to no one. Where a picture's pixels lie is worked out from
 * the text of the paths alone, without asking the disk.
 */
#include "platform/storage/Storage.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThreadPool>

namespace fs = std::filesystem;

namespace rummy::platform {
namespace {

fs::path userDataDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

} // namespace

// Never the given directory itself: the updater deletes the storage directory whole.
Storage::Storage(const Options& options)
    : Storage(QCoreApplication::applicationDirPath().toStdString(),
              options.dataDir.value_or(userDataDirectory()) / "rummy-client") {}

Storage::Storage(const fs::path& appDirectory, const fs::path& storageDirectory)
    : _appDirectory(fs::absolute(appDirectory)), _storageDirectory(fs::absolute(storageDirectory)) {}

Handle Storage::read(Object& owner, fs::path file, std::function<void(FileContent)> onDone) {
    return owner.later([file = std::move(file), onDone = std::move(onDone)] { onDone(readFile(file)); });
}

Handle Storage::copy(Object& owner, fs::path source, fs::path target, std::function<void(FileError)> onDone,
                     Flush flush) {
    return owner.later([source = std::move(source), target = std::move(target), onDone = std::move(onDone),
                        flush] { onDone(copyFile(source, target, flush)); });
}

// The task owns the list, so the caller's may be gone before the flushing starts. A file that
// fails does not stop the ones after it.
void Storage::flushLater(std::vector<fs::path> files) {
    QThreadPool::globalInstance()->start([files = std::move(files)] {
        for (const fs::path& file : files)
            (void)flushFile(file);
    });
}

std::uintmax_t Storage::freeSpace() const {
    fs::path existing = _storageDirectory;
    // `fs::space` fails on a path that does not exist, so this climbs to the nearest existing
    // ancestor and at the latest stops at the root.
    while (existing.has_relative_path() && !pathExists(existing))
        existing = existing.parent_path();
    std::error_code error;
    const fs::space_info space = fs::space(existing, error);
    // A failed query counts as a full disk.
    return error ? 0 : space.available;
}

KeyValueStore Storage::keyValueStore(std::string_view name) const {
    return {_storageDirectory / "stores", name};
}

std::optional<Storage::PixelCaches> Storage::pixelCachesOf(const fs::path& picture) const {
    if (!picture.is_absolute())
        return std::nullopt;
    // Resolves ".." first, so that "/p/x/../../etc/a.png" does not pass as lying below "/p".
    const fs::path file = picture.lexically_normal();
    for (const fs::path& folder : {_storageDirectory, _appDirectory}) {
        // Empty when the paths have no relation, led by ".." when the picture lies outside, and
        // "." for the folder itself.
        const fs::path inside = file.lexically_relative(folder);
        if (inside.empty() || *inside.begin() == ".." || inside == ".")
            continue;
        // "sheet.png" keeps its pixels in "sheet.pixels": a name of its own, which nothing takes for what a
        // cut-off write of the sheet left behind.
        const fs::path pixels = fs::path(inside).replace_extension(".pixels");
        // With storage "/s" and package "/p", both "/p/art/a.png" and "/s/art/a.png" give
        // "/s/art/a.pixels" and "/p/art/a.pixels".
        return PixelCaches{_storageDirectory / pixels, _appDirectory / pixels};
    }
    return std::nullopt;
}

} // namespace rummy::platform
