#pragma once

#include <cstdint>

namespace rummy::platform {

/// A number from `lowest` to `highest`, both included and each equally likely, from the system's secure
/// source.
std::uint32_t secureRandom(std::uint32_t lowest, std::uint32_t highest);

} // namespace rummy::platform
