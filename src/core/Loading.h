#pragma once

#include "platform/Object.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

#include <string>

namespace rummy::core {

/// Reads a whole document, as a later event, from a web address or a file. A relative path lies in the game
/// directory. An error status is a failure, and so is an answer from the web larger than `sizeLimit`.
platform::Handle loadLocation(platform::Object& owner, const std::string& location,
                              std::function<void(platform::FileContent)> onDone,
                              std::size_t sizeLimit = platform::HttpRequest::ANSWER_LIMIT);

} // namespace rummy::core
