/*
 * Checks small helpers by their exact results, then the XML loader by what it reports. The plain
 * tests call functions that need no game state, while the fixture tests set globals and move a
 * simulated clock. Loader tests go through one helper that gathers all reports into a single
 * string, so a wrong report and a repeated one both show up as a text mismatch.
 */
#include "core/Formatter.h"
#include "core/Lib.h"
#include "core/XMLLoadService.h"
#include "support/GameTest.h"

namespace rummy::test {
namespace {

using namespace core;

TEST(Lib, CountsDownInMinutesAndInDays) {
    // Minutes do not wrap into hours, so 6000 seconds give 100:00. The fraction counts too: 59.5
    // becomes 60 seconds and carries into 01:00.
    const std::pair<double, std::string_view> cases[] = {{0, "00:00"},     {125, "02:05"},
                                                         {6000, "100:00"}, {59.5, "01:00"},
                                                         {-3, "00:00"},    {NOT_A_NUMBER, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Lib::dupSecondsToTimeSt(seconds), text);

    const auto inDays = [](double seconds) {
        const DayCountdown left = Lib::convertToDDHHMMSS(seconds);
        return left.days + " " + left.hours + " " + left.minutes + " " + left.seconds;
    };
    // 90061 is 86400 + 3600 + 60 + 1. Unlike the minutes form, this one drops the fraction, so
    // 86399.9 does not tip over into a full day.
    EXPECT_EQ(inDays(90061), "01 01 01 01");
    EXPECT_EQ(inDays(86399.9), "00 23 59 59");
}

TEST(Lib, ReadsAFormEncodedReply) {
    // The first = splits a pair and later ones belong to the value; the second a replaces the
    // first.
    EXPECT_EQ(Lib::getVarsObject("a=0&b=x%20y=z&c=&d&a=1"), json(R"({"a":1,"b":"x y=z","c":""})"));
    EXPECT_EQ(Lib::getVarsObject(""), Json::object());
}

TEST(Formatter, FillsEachPlaceholderOnce) {
    EXPECT_EQ(Formatter::parseTickerMessage("@2r, @1r, @1r, @3r", {"a", "b"}), "b, a, @1r, @3r");
}

TEST(Formatter, MakesADifferentPasswordEachTime) {
    const std::string password = Formatter::getRandomAlphaNumericString();
    EXPECT_THAT(password, testing::MatchesRegex("[a-z0-9]{8}"));
    EXPECT_NE(password, Formatter::getRandomAlphaNumericString());
}

using HelpersTest = GameTest;

TEST_F(HelpersTest, TheUniqueIdCountsMonthsFromZero) {
    std::tm noon{.tm_hour = 12, .tm_mday = 5, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    const std::chrono::milliseconds time = std::chrono::seconds(std::mktime(&noon));
    clock.setSinceEpoch(time);
    // Year 2024, month 2 for March and day 5 stand unpadded before the milliseconds.
    EXPECT_EQ(Lib::genarateUniqueID(), "202425" + std::to_string(time.count()));
}

TEST_F(HelpersTest, TheCanvasFitsTheScreenAndTheRestIsSpare) {
    // The numbers fit a canvas of 640 by 960. For 1080 by 1920 the smaller ratio is 1080 / 640 =
    // 1.6875, and 1920 / 1.6875 - 960 leaves 177.78 spare canvas units.
    const struct {
        double width, height, scale, spareX, spareY;
    } cases[] = {{1280, 1920, 2, 0, 0}, {1080, 1920, 1.6875, 0, 177.78}, {1536, 2048, 2.13, 80, 0}};
    for (const auto& screen : cases) {
        Global::fitToScreen(screen.width, screen.height);
        EXPECT_NEAR(Global::SCALE_FACTOR, screen.scale, 0.01);
        EXPECT_NEAR(Global::X_ADJUST_VALUE, screen.spareX, 0.01);
        EXPECT_NEAR(Global::Y_ADJUST_VALUE, screen.spareY, 0.01);
    }
}

class XMLLoadServiceTest : public GameTest {
public:
    /// Everything that one loader reports: its document's text, or "error".
    std::string load(const std::string& location) {
        std::string reports;
        XMLLoadService loader(location);
        owner.listen(loader, LoadEvent::XML_LOAD_SUCCESS, [&](const Xml& root) { reports += root.text(); });
        owner.listen(loader, LoadEvent::XML_LOAD_ERROR, [&] { reports += "error"; });
        // The listeners are attached after construction, so the loader has to report during this
        // step and not before.
        clock.advance(1s);
        return reports;
    }

    platform::Storage directories{temporary.path() / "package", temporary.path() / "stored"};
};

TEST_F(XMLLoadServiceTest, ReadsFilesFromTheGameDirectoryOfThePlatform) {
    ASSERT_FALSE(platform::writeFile(directories.storageDirectory() / "http/a.xml", "<a>stored</a>"));
    ASSERT_FALSE(platform::writeFile(directories.appDirectory() / "http/a.xml", "<a>packaged</a>"));
    EXPECT_EQ(load("http/a.xml"), "stored");

    Global::APP_FOR = "ios";
    EXPECT_EQ(load("http/a.xml"), "packaged");
    EXPECT_EQ(load(directories.storageDirectory() / "http/a.xml"), "stored");
}

TEST_F(XMLLoadServiceTest, ReportsEveryFailureOnce) {
    network.route("/good", Reply{.body = "<a>fetched</a>"});
    network.route("/malformed", Reply{.body = "<a>"});
    // This body is well-formed XML, so it is the status that has to make it an error.
    network.route("/gone", Reply{.body = "<html>Not Found</html>", .status = 404});
    EXPECT_EQ(load("https://host/good"), "fetched");
    for (const char* location :
         {"https://host/malformed", "https://host/gone", "https://host/down", "none.xml"})
        EXPECT_EQ(load(location), "error") << location;
}

} // namespace
} // namespace rummy::test
