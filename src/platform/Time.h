#pragma once

#include <chrono>

namespace rummy::platform {

/// A span of time as callers give it. Every chrono duration converts: `200ms`, `2s`, `Seconds{0.25}`.
using Seconds = std::chrono::duration<double>;

} // namespace rummy::platform

namespace rummy {
using namespace std::chrono_literals;
}
