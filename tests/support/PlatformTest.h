#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/EventScope.h"
#include "platform/storage/Storage.h"
#include "support/FakeDevice.h"
#include "support/FakeNetwork.h"
#include "support/qt/Phone.h"
#include "support/qt/Toolkit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rummy::test {

/// A device under the test's control. An exception that escapes a callback fails the test.
class PlatformTest : public testing::Test {
public:
    PlatformTest();
    ~PlatformTest() override;

    /// Puts the real network in front of the fake one, for a server on loopback; see `waitForRealEvents`.
    void useRealNetwork(const platform::Options& options);

    platform::ManualClock clock;
    TemporaryDirectory temporary;
    /// The package of this build, and an empty storage directory.
    platform::Storage storage{packageDirectory(), temporary.path() / "rummy-client"};
    FakeNetwork network;
    FakeDevice device;
    FakeCredentialStore credentials;
    FakeSounds sounds;
    FakePushService push;
    /// Owns the subscriptions and timers that the test itself starts.
    platform::Object owner;
    Phone phone{clock};

private:
    std::unique_ptr<platform::Network> _realNetwork;
    platform::FailureHandler _previousHandler;
};

} // namespace rummy::test
