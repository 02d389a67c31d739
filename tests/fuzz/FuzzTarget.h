#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Each fuzz target defines `LLVMFuzzerTestOneInput` and builds the harness's fixtures inside it, fresh for
// every input. Whatever a fixture would report as a test failure ends the run, so that it counts as a
// finding.
namespace rummy::test {

/// The input as the text that a reader is handed.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input cut at each separator, as a server's messages arrive one after another.
std::vector<std::string_view> piecesOf(std::string_view input, char separator = '\n');

/// Fails the run with a description of what went wrong.
[[noreturn]] void reportFinding(std::string_view what);

} // namespace rummy::test
