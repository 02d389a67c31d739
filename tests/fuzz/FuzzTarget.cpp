#include "fuzz/FuzzTarget.h"

#include "platform/display/QmlItems.h"
#include "support/qt/Toolkit.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace rummy::test {
namespace {

/// GoogleTest reports to its listeners even while no test runs, which is how fixtures are used here.
class FailureIsFinding : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            reportFinding(fmt::format("{}:{}: {}", result.file_name() ? result.file_name() : "?",
                                      result.line_number(), result.message()));
    }
};

} // namespace

std::vector<std::string_view> piecesOf(std::string_view input, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find(separator, start), input.size());
        pieces.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void reportFinding(std::string_view what) {
    std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace rummy::test

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const auto toolkit = rummy::test::startToolkit();
    // No target builds an item. The script engine that the toolkit starts keeps its objects in pages that the
    // leak checker does not read, and its loading thread allocates while the first inputs run: left alive, it
    // reads as a leak of the input that happened to be running.
    rummy::platform::endQmlItems();
    testing::UnitTest::GetInstance()->listeners().Append(new rummy::test::FailureIsFinding);
    return 0;
}
