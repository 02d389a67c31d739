#include "launcher/WrapperLog.h"

#include "core/Log.h"

#include <fmt/format.h>

namespace rummy::launcher {

void WrapperLog::LogMessage(std::string_view text, std::string_view version, std::string_view skin) {
    core::Log::upload(fmt::format("[ {}_Mobile {}] - {}", skin, version, text));
}

} // namespace rummy::launcher
