// The reader of the update list. No file that a list names may lie outside the folder it goes to, and of two
// versions at most one is the higher.
#include "fuzz/FuzzTarget.h"
#include "launcher/UpdateList.h"

#include <algorithm>
#include <filesystem>

namespace rummy::test {
namespace {

using launcher::isHigherVersion;

void checkPlace(const launcher::GameFile& file) {
    const std::filesystem::path folder = "/data/rummy-client";
    const auto path = file.pathIn(folder);
    if (!path)
        return;
    const std::filesystem::path relative = path->lexically_normal().lexically_relative(folder);
    if (relative.empty() || relative == "." || *relative.begin() == ".." ||
        path->lexically_normal().filename().empty())
        reportFinding("a file outside its folder, or the folder itself: " + path->string());
}

} // namespace
} // namespace rummy::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rummy;
    const auto list = launcher::UpdateList::parse(std::string(test::asText(data, size)));
    if (!list)
        return 0;
    (void)list->gameVersion();
    const std::string appVersion = list->appVersion.value_or("");
    for (const launcher::GameFile& file : list->files) {
        test::checkPlace(file);
        (void)file.fileName();
        const bool isFirstOfItsAddress =
            &*std::ranges::find(list->files, file.address, &launcher::GameFile::address) == &file;
        if (isFirstOfItsAddress && list->getIsNewerVersion(file))
            test::reportFinding("a file newer than itself: " + file.version);
        if (launcher::isHigherVersion(file.version, appVersion) &&
            launcher::isHigherVersion(appVersion, file.version))
            test::reportFinding("each version higher than the other: " + file.version + " and " + appVersion);
    }
    return 0;
}
