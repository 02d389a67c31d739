#pragma once

#include "e2e/Chance.h"
#include "support/PlayTest.h"

namespace rummy::test {

/// The whole client in a run that its seed decides: the cards, the player and the trouble. The seed is the
/// last part of the test's name.
class SeededTest : public PlayTest, public testing::WithParamInterface<int> {
public:
    SeededTest();
    /// Leaves a screenshot of a failure.
    void TearDown() override;

    /// The number in that environment variable, or else `usual`.
    static int setting(const char* name, int usual);
    /// That many, from RUMMY_E2E_FIRST_SEED on.
    static testing::internal::ParamGenerator<int> seeds(int count);

    /// Taps the button, unless it is missing, disabled or covered.
    bool tryTap(std::string_view name);

    Chance chance{static_cast<unsigned>(GetParam())};
};

} // namespace rummy::test
