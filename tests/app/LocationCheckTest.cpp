/*
 * Runs location checks against a simulated device, network and clock, and compares what the check
 * announces, in order, as one string. The fixture's constructor turns each event into a word,
 * check() starts a check and lets half a second pass, and heard() lets time pass without starting
 * one. A bare heard() therefore shows what an earlier check still has to say. The verdict also
 * lands in flags of core::Global, which the tests read beside the announced words.
 */
#include "app/LocationCheck.h"

#include "model/events/AppControlEvent.h"
#include "support/ClientTest.h"

namespace rummy::test {
namespace {

using core::Global;
using model::AppControlEvent;

class LocationCheckTest : public ClientTest {
public:
    LocationCheckTest() {
        owner.listen(listener, AppControlEvent::HANDLE_LOCATION_MESSAGES,
                     [this](bool isAllowed) { _heard += isAllowed ? "allowed " : "refused "; });
        owner.listen(listener, AppControlEvent::HANDLE_GEO_STATUS_HANDLER, [this] { _heard += "granted "; });
        owner.listen(listener, AppControlEvent::LOCATION_CHECK_ENDED, [this] { _heard += "end "; });
    }

    /// What is announced within the next span of time.
    std::string heard(platform::Seconds span = 500ms) {
        clock.advance(span);
        // Taking the text also empties it, so each call returns what was announced since the call
        // before.
        return std::exchange(_heard, "");
    }

    std::string check() {
        location.checkForLocationService();
        return heard();
    }

    // Declared before location because members are initialised in order of declaration and
    // location is constructed with it.
    platform::EventDispatcher listener;
    app::LocationCheck location{listener};

private:
    std::string _heard;
};

TEST_F(LocationCheckTest, ABlockedStateCanBeLeftButAnAllowedOneStands) {
    locateIn("Telangana");
    EXPECT_EQ(check(), "refused end ");
    EXPECT_TRUE(Global::IS_IN_BLOCKED_STATE);
    EXPECT_EQ(network.requestsTo("/maps/").at(0).url,
              "https://localhost/maps/api/geocode/json?latlng=12.97,77.59");

    locateIn("Goa");
    EXPECT_EQ(check(), "allowed end ");
    EXPECT_EQ(appModel.geoAddress + " " + appModel.geoPostalCode, "1 Lake Road, Goa 560001");

    // After an allowance the blocked place brings "end " without a verdict, and the allowed flag
    // stays set.
    locateIn("telangana");
    EXPECT_EQ(check(), "end ");
    EXPECT_TRUE(Global::ISALLOWED_INTHIS_LOCATION);
    EXPECT_EQ(heard(10s), "") << "one position is sent for each check";
}

TEST_F(LocationCheckTest, AnUnknownPlaceBlocksPlayWithoutCountingAsABlockedState) {
    network.route("/maps/", Reply::fail());
    EXPECT_EQ(check(), "end ");

    expectException("oncomplete debugStr");
    // Text that is not JSON, an empty result list and a result without address parts are each
    // refused, whereas the failed request above ended without a verdict.
    for (const char* body : {"<html>", R"({"results":[]})", R"({"results":[{"formatted_address":"x"}]})"}) {
        network.route("/maps/", Reply{.body = body});
        EXPECT_EQ(check(), "refused end ") << body;
    }
    device.position.reset();
    EXPECT_EQ(check(), "") << "updates without a fix decide nothing";
    EXPECT_EQ(heard(1min), "");
    EXPECT_FALSE(Global::ISALLOWED_INTHIS_LOCATION || Global::IS_IN_BLOCKED_STATE ||
                 Global::IS_GEOLOCATION_MUTED);

    // No new check is started here: the one left open above finishes as soon as a position exists.
    device.position = {1, 2};
    locateIn("Goa");
    EXPECT_EQ(heard(1s), "allowed end ");
}

TEST_F(LocationCheckTest, WithoutTheServiceTheCheckEndsAndAPermissionResumesIt) {
    device.hasPositionService = false;
    EXPECT_EQ(check(), "refused end ");
    EXPECT_TRUE(Global::IS_GEOLOCATION_MUTED);

    // Without a position this check stays open, so muting the location is what ends it below.
    device.hasPositionService = true;
    device.position.reset();
    check();
    device.setLocationMuted(true);
    EXPECT_EQ(heard(0s), "refused end ") << "a desktop refuses only after it has been asked";
    EXPECT_EQ(check(), "refused end ");

    device.position = {1, 2};
    device.setLocationMuted(false);
    EXPECT_EQ(heard(), "granted allowed end ");
    EXPECT_FALSE(Global::IS_GEOLOCATION_MUTED);
}

} // namespace
} // namespace rummy::test
