/*
 * Replaces files in the storage directory by renames, so that what lies on the disk tells a later
 * start how far an update got. A target's old file waits beside it under `REPLACED_MARK`, the mark
 * holds the text of the coming list, and writing the list itself is the turning point. `commit`
 * goes through these states, and `finishCutOff` reads them back by comparing the mark with the
 * list. `finishCutOff` has to run before `tidyAfterCutOff`, which does not look at the mark and
 * would put old files back over an update that is already in.
 */
#include "launcher/StoredFiles.h"

#include "launcher/UpdateList.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace rummy::launcher {
namespace {

namespace fs = std::filesystem;

const fs::path& storage() {
    return platform::Storage::current().storageDirectory();
}

bool isLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

fs::path replacedBeside(const fs::path& target) {
    fs::path replaced = target;
    return replaced += REPLACED_MARK;
}

// Does not follow a link, so a link is told as one whatever it leads to. A missing path gives
// `not_found`, and one that cannot be examined gives `none`.
fs::file_type typeOf(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

} // namespace

// Works on the names alone, so the steps need not exist. With the storage directory at /s, the
// path /s/a/b.xml gives /s/a and then /s/a/b.xml, without /s itself.
std::vector<fs::path> stepsTo(const fs::path& path) {
    const fs::path below = path.lexically_relative(storage());
    std::vector<fs::path> steps;
    if (below.empty() || *below.begin() == "..")
        return steps;
    for (const fs::path& part : below)
        steps.push_back((steps.empty() ? storage() : steps.back()) / part);
    return steps;
}

bool leadsThroughLink(const fs::path& path) {
    return std::ranges::any_of(stepsTo(path), isLink);
}

// Goes from the top down: once a link to a folder is gone, the steps below it no longer exist and
// are passed over. `fs::remove` takes the link and leaves what it leads to. The result is the
// argument itself, so it lives no longer than that.
const fs::path& unlinked(const fs::path& path) {
    for (const fs::path& step : stepsTo(path)) {
        std::error_code error;
        if (isLink(step))
            fs::remove(step, error);
    }
    return path;
}

platform::FileError writeStored(const fs::path& file, std::string_view bytes, platform::Flush flush) {
    return platform::writeFile(unlinked(file), bytes, flush);
}

const fs::path& cleared(const fs::path& path) {
    const auto steps = stepsTo(unlinked(path));
    // The last step is left out: a file there is what the caller will replace, and a folder there
    // is removed below with all that it holds.
    for (std::size_t step = 0; step + 1 < steps.size(); ++step) {
        const fs::file_type type = typeOf(steps[step]);
        std::error_code error;
        if (type != fs::file_type::directory && type != fs::file_type::not_found)
            fs::remove(steps[step], error);
    }
    std::error_code error;
    // Without steps the path lies outside the storage directory, where no folder may be removed.
    if (!steps.empty() && typeOf(path) == fs::file_type::directory)
        fs::remove_all(path, error);
    return path;
}

std::vector<std::string> tidyAfterCutOff(const std::vector<fs::path>& targets) {
    std::vector<std::string> failures;
    for (const fs::path& target : targets) {
        if (leadsThroughLink(target))
            continue;
        const fs::path replaced = replacedBeside(target);
        std::error_code error;
        // The update had not yet written its list, which still names the files that were replaced.
        if (typeOf(replaced) == fs::file_type::regular)
            fs::rename(replaced, target, error);
        // Still clear when there was nothing to put back, since the rename is the one call that
        // sets it.
        if (error)
            failures.push_back(
                fmt::format("Cannot put back {}: {}", target.filename().string(), error.message()));
        if (const auto left = platform::AtomicFile::removeUnfinished(target))
            failures.push_back(
                fmt::format("Cannot delete what was left of {}: {}", target.filename().string(), *left));
    }
    return failures;
}

std::optional<std::string> StagedUpdate::checkTarget(const fs::path& target) {
    // Beside the target lie a staged file and the replaced one, under longer names.
    constexpr std::size_t LONGEST_OWN_SUFFIX = 20;
    // With a NAME_MAX of 255, a name of 235 bytes still passes. PATH_MAX counts the closing null
    // too, hence the `>=` in the next check.
    if (target.filename().string().size() + LONGEST_OWN_SUFFIX > NAME_MAX)
        return "its name is too long";
    if (target.string().size() + LONGEST_OWN_SUFFIX >= PATH_MAX)
        return "its path is too long";
    if (typeOf(target) == fs::file_type::directory)
        return "a folder lies in its place";
    const auto steps = stepsTo(target);
    // The target's own step was judged above. A link passes in the place of a folder, since
    // `unlinked` can take it away.
    for (std::size_t step = 0; step + 1 < steps.size(); ++step) {
        const fs::file_type type = typeOf(steps[step]);
        if (type != fs::file_type::directory && type != fs::file_type::not_found &&
            type != fs::file_type::symlink)
            return "a file lies in the place of its folder " + steps[step].filename().string();
    }
    return std::nullopt;
}

// Held by pointer, so the reference stays valid while more files are staged, until `clear` or a
// commit that succeeds. The targets must differ: at a second entry for one target, `commit` would
// delete the old file that it set aside at the first.
platform::AtomicFile& StagedUpdate::stage(const fs::path& target) {
    return *_files.emplace_back(std::make_unique<platform::AtomicFile>(target));
}

fs::path StagedUpdate::markOf(const fs::path& list) {
    return list.parent_path() / "installing";
}

// A stop returns the same empty Outcome as a success, so a caller that passes `goesOn` has to know
// by itself that it stopped.
StagedUpdate::Outcome StagedUpdate::commit(const fs::path& list, std::string_view listText,
                                           const std::function<bool()>& goesOn) {
    const auto isStopped = [&goesOn] { return goesOn && !goesOn(); };
    struct Replaced {
        fs::path target;
        bool hadFile;
    };
    std::vector<Replaced> done;
    const fs::path mark = markOf(list);
    // Undoes the steps from the last to the first, and goes on after a failure. Where there was no
    // file before, the new one is removed; if it was never written, that is no error and
    // `isPutBack` stays true.
    const auto putBack = [&done, &mark](std::string error) {
        bool isPutBack = true;
        for (auto step = done.rbegin(); step != done.rend(); ++step) {
            std::error_code failure;
            if (step->hadFile)
                fs::rename(replacedBeside(step->target), step->target, failure);
            else
                fs::remove(step->target, failure);
            isPutBack = isPutBack && !failure;
        }
        (void)platform::removePath(mark);
        return Outcome{std::move(error), isPutBack};
    };
    // A start that finds the mark learns from the list whether the update went in.
    if (isStopped())
        return {};
    // No target has been touched yet, so a failure here needs no `putBack`.
    if (const auto error = writeStored(mark, listText))
        return {fmt::format("the update cannot be marked: {}", *error)};
    for (const auto& file : _files) {
        const fs::path& target = file->target();
        std::error_code error;
        // `finishCutOff` would take an earlier leftover for the file replaced now, and put it in
        // the place of a target that had none. A failure to remove it counts just for such a
        // target: elsewhere the rename sets `error` anew.
        fs::remove(replacedBeside(target), error);
        const fs::file_type type = typeOf(target);
        const bool hadFile = type != fs::file_type::not_found && type != fs::file_type::none;
        if (isStopped())
            return {};
        if (hadFile)
            fs::rename(target, replacedBeside(target), error);
        if (error)
            return putBack(
                fmt::format("{} cannot be set aside: {}", target.filename().string(), error.message()));
        // Noted before the new file goes in, so that a failed `file->commit()` puts this target
        // back too. After a failed rename it is not noted, as its file never moved.
        done.push_back({target, hadFile});
        if (isStopped())
            return {};
        if (const auto failure = file->commit())
            return putBack(fmt::format("{} cannot be written: {}", target.filename().string(), *failure));
    }
    if (isStopped())
        return {};
    // The one step after which the update is in.
    if (const auto error = writeStored(list, listText))
        return putBack(fmt::format("the list cannot be written: {}", *error));
    // The mark goes after these files: if it went first and a stop followed, `tidyAfterCutOff`
    // would put the remaining old files back over the new ones.
    for (const Replaced& step : done) {
        std::error_code error;
        if (isStopped())
            return {};
        if (step.hadFile)
            fs::remove(replacedBeside(step.target), error);
    }
    if (isStopped())
        return {};
    (void)platform::removePath(mark);
    _files.clear();
    return {};
}

std::vector<std::string> StagedUpdate::finishCutOff(const fs::path& list) {
    std::vector<std::string> failures;
    const fs::path mark = markOf(list);
    if (leadsThroughLink(mark) || typeOf(mark) != fs::file_type::regular)
        return failures;
    const platform::FileContent marked = platform::readFile(mark);
    const platform::FileContent written = platform::readFile(list);
    const bool isIn = !marked.error && !written.error && marked.bytes == written.bytes;
    // The names come from the mark, which holds the new list even when the list itself was not
    // written. An entry with nothing set aside is skipped, so a run that is itself cut off can be
    // repeated while the mark stands.
    for (const GameFile& file : UpdateList::parse(marked.bytes).value_or(UpdateList{}).files) {
        const auto target = file.pathIn(storage());
        if (!target || leadsThroughLink(*target) || typeOf(replacedBeside(*target)) != fs::file_type::regular)
            continue;
        std::error_code error;
        if (isIn)
            fs::remove(replacedBeside(*target), error);
        else
            fs::rename(replacedBeside(*target), *target, error);
        if (error)
            failures.push_back(fmt::format("Cannot {} {}: {}", isIn ? "delete the old" : "put back",
                                           target->filename().string(), error.message()));
    }
    if (const auto error = platform::removePath(mark))
        failures.push_back("Cannot delete the mark of the update: " + *error);
    return failures;
}

} // namespace rummy::launcher
