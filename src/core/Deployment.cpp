/*
 * Loads the operator's addresses from "deployment.xml" and caches them for each package directory,
 * so the file is read once for each.
 */
#include "core/Deployment.h"

#include "core/Text.h"
#include "core/Xml.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

#include <map>

namespace rummy::core {
namespace {

Deployment read(const std::filesystem::path& file) {
    const Xml root = Xml::parse(platform::readFile(file).bytes);
    // Not a log line: without this file the log has nowhere to go.
    if (!root)
        fmt::print(stderr, "rummy: cannot read {}\n", file.string());
    // Trimming removes the line breaks and indentation that may surround an address in the XML.
    const auto address = [&](std::string_view name) { return std::string(trim(root.child(name).text())); };
    return {.logHost = address("LogHost"),
            .assetServer = address("AssetServer"),
            .geocoder = address("Geocoder"),
            .reachabilitySite = address("ReachabilitySite"),
            .downloadLink = address("DownloadLink")};
}

} // namespace

const Deployment& Deployment::current() {
    static std::map<std::filesystem::path, Deployment> byPackage;
    const std::filesystem::path& package = platform::Storage::current().appDirectory();
    // The entry is inserted before reading, so the empty result of an unreadable file is cached
    // too. References to map entries stay valid when others are added.
    const auto [entry, isNew] = byPackage.try_emplace(package);
    if (isNew)
        entry->second = read(package / "deployment.xml");
    return entry->second;
}

} // namespace rummy::core
