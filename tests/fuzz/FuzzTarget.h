#pragma once

#include "core/Log.h"
#include "platform/EventScope.h"

#include <fmt/format.h>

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

/// A fixture of the harness, used outside GoogleTest's runner. Log lines quote what came from outside, so
/// they are not searched for exceptions; an exception that escapes to the platform is a finding.
template <class Fixture>
class Fuzzing : public Fixture {
public:
    Fuzzing() {
        core::Log::observer = nullptr;
        platform::setFailureHandler([](std::string_view where, std::string_view what) {
            reportFinding(fmt::format("exception at {}: {}", where, what));
        });
    }

private:
    void TestBody() override {}
};

} // namespace rummy::test
