#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/EventScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rummy::test {

/// A device under the test's control. An exception that escapes a callback fails the test.
class PlatformTest : public testing::Test {
public:
    PlatformTest();
    ~PlatformTest() override;

    platform::ManualClock clock;
    /// Owns the subscriptions and timers that the test itself starts.
    platform::Object owner;

private:
    platform::FailureHandler _previousHandler;
};

} // namespace rummy::test
