/*
 * Formats the launcher's lines and uploads them through `core::Log`, or gathers them in one shared
 * list between `hold` and `release`.
 */
#include "launcher/WrapperLog.h"

#include "core/Log.h"

#include <fmt/format.h>

#include <optional>
#include <utility>
#include <vector>

namespace rummy::launcher {
namespace {

/// The lines held back, while they are.
std::optional<std::vector<std::string>>& held() {
    static std::optional<std::vector<std::string>> lines;
    return lines;
}

} // namespace

void WrapperLog::LogMessage(std::string_view text, std::string_view version, std::string_view skin) {
    std::string line = fmt::format("[ {}_Mobile {}] - {}", skin, version, text);
    if (held())
        held()->push_back(std::move(line));
    else
        core::Log::upload(line);
}

void WrapperLog::hold() {
    // A second `hold` must keep the list, since `emplace` would replace it with an empty one.
    if (!held())
        held().emplace();
}

void WrapperLog::release() {
    // Holding ends before the first upload, and without a `hold` there is nothing to post.
    const auto lines = std::exchange(held(), std::nullopt);
    for (const std::string& line : lines.value_or(std::vector<std::string>{}))
        core::Log::upload(line);
}

} // namespace rummy::launcher
