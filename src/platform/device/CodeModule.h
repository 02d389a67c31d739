#pragma once

#include <string_view>

namespace rummy::platform {

/// Loads these very bytes as code, for the rest of the run, and returns the address of a symbol in it. They
/// never pass through a file that another process could change. Throws when they are no library or lack the
/// symbol.
void* loadCode(std::string_view bytes, const char* symbol);

} // namespace rummy::platform
