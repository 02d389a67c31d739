/*
 * Follows log lines from their format, through the batches posted to the log script, to the copy
 * that survives a killed run. Lines gather in a shared holder until the fifteenth line or a call
 * with a reason asks for a post. Posts keep a gap of 20 seconds, and whatever is asked for within
 * the gap waits for its end. The tests drive this with the simulated clock and read the posted
 * forms back.
 */
#include "core/Guarded.h"
#include "support/GameTest.h"

namespace rummy::test {
namespace {

using namespace core;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class LogTest : public GameTest {
public:
    // Goes by the requests the network has seen, in order; at() throws if a post lacks its text,
    // so a malformed upload fails the test.
    std::vector<std::string> uploads() const {
        std::vector<std::string> texts;
        for (const SeenRequest& request : network.requestsTo("/logs/log.php"))
            texts.push_back(request.form().at("logtext"));
        return texts;
    }

    static void writeLines(int count) {
        for (int i = 0; i < count; ++i)
            Log::LogMessage("filler");
    }
};

TEST_F(LogTest, ALineNamesTheBuildThePlayerTheTimeAndTheTable) {
    Global::SKIN_ID = "fenwa";
    Global::gameVersion = "2.1_2.1";
    Log::LogMessage("first");

    Global::alias = "player7";
    Global::APP_TYPE = "chip";
    // 812.056 seconds show as 812.06 in the line, rounded to two decimals.
    clock.advance(812'056ms);
    Log::LogMessage("second", Log::MESSAGE_INFO, std::string("305"));

    // The platform name wins over the application type, which is still set to chip here.
    Global::APP_FOR = "ios";
    Log::LogMessage("third");
    EXPECT_THAT(logLines, ElementsAre("[fenwa_Mob 2.1_2.1][I 1][null][T:0.00][LBY] - first",
                                      "[fenwa_Tewix 2.1_2.1][I 2][player7][T:812.06][TID 305] - second",
                                      "[fenwa_ios 2.1_2.1][I 3][player7][T:812.06][LBY] - third"));
}

TEST_F(LogTest, TheFifteenthLinePostsOneBatch) {
    writeLines(14);
    EXPECT_THAT(uploads(), IsEmpty());

    clock.advance(1500ms);
    Log::LogMessage("last", Log::MESSAGE_ERR, 7);
    // The heading takes the 7 from the line that filled the batch.
    std::string batch = "Stored Logs for :: 7\n";
    for (const std::string& line : logLines)
        batch += line + "\n";
    ASSERT_THAT(uploads(), ElementsAre(batch));
    EXPECT_EQ(network.requests()[0].form().at("sent_time"), "1500");

    // By now the gap since the first post is over, so the reason goes up at once, with the one
    // line written since. Its heading shows 1.5 + 20 = 21.50 seconds.
    clock.advance(20s);
    Log::LogMessage("next");
    Log::logAllInfo("From No Echo");
    EXPECT_THAT(uploads(),
                ElementsAre(batch, "Stored Logs :: From No Echo :: 21.50\n" + logLines.back() + "\n"));
}

/// A connection that fails again and again writes a line after another.
TEST_F(LogTest, AFloodOfLinesGoesUpInAFewBatchesAMinuteAndNoLineIsLost) {
    for (int second = 0; second < 60; ++second) {
        writeLines(10);
        if (second % 7 == 0)
            Log::logAllInfo("From No Echo");
        clock.advance(1s);
    }
    Log::LogMessage("last");
    const std::vector<std::string> texts = uploads();
    // With a gap of 20 seconds, posts fit at 0, 20, 40 and 60 seconds.
    EXPECT_LE(texts.size(), 4U);
    EXPECT_THAT(texts.at(1), StartsWith("Stored Logs :: From No Echo :: "))
        << "the reason waits with the lines";
    std::size_t uploaded = 0;
    // Every batch has one heading line, which is taken off the count. Uploaded and still held
    // lines must add up to 60 * 10 + 1 = 601.
    for (const std::string& text : texts)
        uploaded += std::ranges::count(text, '\n') - 1;
    EXPECT_EQ(uploaded + Global::logHolder.size(), 601U);
}

TEST_F(LogTest, LinesHeldByTheGapGoUpWhenItEndsWithoutWaitingForAnother) {
    writeLines(15);
    clock.advance(5s);
    writeLines(15);
    EXPECT_EQ(uploads().size(), 1U);

    // 5 s + 14.999 s is one millisecond short of the gap; the next step completes it with no new
    // line to trigger the post.
    clock.advance(14999ms);
    EXPECT_EQ(uploads().size(), 1U);
    clock.advance(1ms);
    ASSERT_EQ(uploads().size(), 2U);
    EXPECT_THAT(uploads()[1], StartsWith("Stored Logs for :: 0\n"));
    EXPECT_EQ(std::ranges::count(uploads()[1], '\n'), 16);
    EXPECT_EQ(Global::logHolder.size(), 0U);

    // A reason that waits goes up with its own heading.
    clock.advance(1s);
    Log::logAllInfo("From No Echo");
    clock.advance(19s);
    ASSERT_EQ(uploads().size(), 3U);
    // The heading keeps the time of the call, 21 s, though the post leaves at 40 s. It goes up
    // even with no lines to carry.
    EXPECT_EQ(uploads()[2], "Stored Logs :: From No Echo :: 21.00\n");
    clock.advance(1min);
    EXPECT_EQ(uploads().size(), 3U);
}

TEST_F(LogTest, LinesOfAKilledRunGoUpOnceAfterTheNextLogin) {
    // An alias containing a path checks that the stored copy still lands inside the storage
    // directory, which the walk at the end confirms.
    Global::alias = "../asha";
    Log::LogMessage("before the kill");
    const std::string lastWords = logLines.back();

    resetGameState();
    Global::alias = "ravi";
    Log::checkForShareObjectLogData();
    EXPECT_THAT(uploads(), IsEmpty());

    Global::alias = "../asha";
    Log::LogMessage("Login request sent");
    // The first call uploads the old run's lines without the login line just written; the second
    // finds nothing left to send.
    Log::checkForShareObjectLogData();
    Log::checkForShareObjectLogData();
    EXPECT_THAT(uploads(),
                ElementsAre("Last Session Data >>>>>>>>>>>> " + lastWords + "\nEnd of Last Session Data \n"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.path()))
        EXPECT_THAT(entry.path().string(), StartsWith(storage.storageDirectory().string()));
}

TEST_F(LogTest, BatchesGoUpEvenWhenTheStoreCannotBeWritten) {
    // A plain file where the directory should be makes each attempt to store a line fail, and the
    // uploads must not depend on it.
    ASSERT_FALSE(platform::writeFile(storage.storageDirectory(), "a file in the folder's place"));
    Global::alias = "asha";
    writeLines(15);
    clock.advance(20s);
    writeLines(15);
    EXPECT_EQ(uploads().size(), 2U);
}

TEST_F(LogTest, AnExceptionBecomesALineAndTheClientCarriesOn) {
    expectException("Exception !!! Table at deal ==no cards");
    EXPECT_FALSE(guarded(
        "Table", "deal", [] { throw std::runtime_error("no cards"); }, 9));
    EXPECT_THAT(logLines.back(), EndsWith("[TID 9] - Exception !!! Table at deal ==no cards"));

    expectException("==from a timer");
    owner.later([] { throw std::runtime_error("from a timer"); });
    // Runs the queued callback. Its exception has to be caught on the way, or it would leave
    // advance() and fail the test.
    clock.advance();
}

} // namespace
} // namespace rummy::test
