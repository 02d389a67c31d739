#pragma once

#include "core/JsonFwd.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The dialect of JSON that the operator's remote methods speak.
namespace rummy::services {

struct UnreadableJson : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A moment as the argument of a call.
core::Json dateTime(std::chrono::sys_seconds moment);

std::string marshall(const core::Json& value);

/// The first complete value of the text, if it has one. Single quotes are accepted, and separators are
/// skipped wherever they stand. Throws `UnreadableJson`.
std::optional<core::Json> unmarshall(std::string_view text);

} // namespace rummy::services
