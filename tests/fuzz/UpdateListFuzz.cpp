// The reader of the update list, and the lists that the launcher writes from one. No file that a list names
// may lie outside the folder it goes to, of two versions at most one is the higher, and a list that the
// launcher writes must read back with the same files.
#include "fuzz/FuzzTarget.h"
#include "launcher/UpdateList.h"

#include <algorithm>
#include <filesystem>

namespace rummy::test {
namespace {

using launcher::GameFile;
using launcher::isHigherVersion;
using launcher::UpdateList;

void checkPlace(const GameFile& file) {
    const std::filesystem::path folder = "/data/rummy-client";
    const auto path = file.pathIn(folder);
    if (!path)
        return;
    const std::filesystem::path relative = path->lexically_normal().lexically_relative(folder);
    if (relative.empty() || relative == "." || *relative.begin() == ".." ||
        path->lexically_normal().filename().empty())
        reportFinding("a file outside its folder, or the folder itself: " + path->string());
}

void checkVersions(const UpdateList& list, const GameFile& file) {
    const bool isFirstOfItsAddress =
        &*std::ranges::find(list.files, file.address, &GameFile::address) == &file;
    if (isFirstOfItsAddress && list.getIsNewerVersion(file))
        reportFinding("a file newer than itself: " + file.version);
    const std::string appVersion = list.appVersion.value_or("");
    if (isHigherVersion(file.version, appVersion) && isHigherVersion(appVersion, file.version))
        reportFinding("each version higher than the other: " + file.version + " and " + appVersion);
}

bool haveSameFiles(const UpdateList& one, const UpdateList& other) {
    return std::ranges::equal(one.files, other.files, [](const GameFile& a, const GameFile& b) {
        return a.address == b.address && a.folder == b.folder && a.version == b.version;
    });
}

/// The launcher keeps the installed list under the new app version, and the refused files as a list of
/// theirs.
void checkWrittenLists(const UpdateList& list) {
    constexpr std::string_view NEW_VERSION = "9.8.7";
    const auto installed = UpdateList::parse(list.textWithAppVersion(NEW_VERSION));
    if (!installed || !haveSameFiles(*installed, list) ||
        (installed->appVersion != NEW_VERSION && installed->appVersion != list.appVersion))
        reportFinding("the list under a new app version reads otherwise");
    launcher::RefusalList refusals;
    for (const GameFile& file : list.files)
        refusals.refusals.push_back(
            {.file = file, .isFinal = file.version.size() % 2 == 0, .digest = file.folder});
    const auto read = launcher::RefusalList::parse(refusals.text());
    const bool isSame =
        std::ranges::equal(read.refusals, refusals.refusals, [](const auto& a, const auto& b) {
            return a.file.address == b.file.address && a.file.folder == b.file.folder &&
                   a.file.version == b.file.version && a.isFinal == b.isFinal && a.digest == b.digest;
        });
    if (!isSame)
        reportFinding("the list of refused files reads otherwise");
}

} // namespace
} // namespace rummy::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rummy;
    const auto list = launcher::UpdateList::parse(std::string(test::asText(data, size)));
    if (!list)
        return 0;
    (void)list->gameVersion();
    for (const launcher::GameFile& file : list->files) {
        (void)file.fileName();
        (void)file.kind();
        test::checkPlace(file);
        test::checkVersions(*list, file);
    }
    test::checkWrittenLists(*list);
    return 0;
}
