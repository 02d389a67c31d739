/*
 * Turns exceptions that escape callbacks into test failures for as long as the fixture lives, then
 * puts the earlier handler back.
 */
#include "support/PlatformTest.h"

#include "platform/net/SystemNetwork.h"

namespace rummy::test {

PlatformTest::PlatformTest()
    : _previousHandler(platform::setFailureHandler([](std::string_view where, std::string_view what) {
          ADD_FAILURE() << "exception at " << where << ": " << what;
      })) {}

PlatformTest::~PlatformTest() {
    // Closed first, so that a callback that throws during the close still fails this test.
    phone.close();
    platform::setFailureHandler(std::move(_previousHandler));
}

void PlatformTest::useRealNetwork(const platform::Options& options) {
    _realNetwork = platform::makeSystemNetwork(options);
}

} // namespace rummy::test
