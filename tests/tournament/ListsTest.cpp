/*
 * Checks how raw tournament rows, given as JSON, become the prize, level, winner and leaderboard
 * lists of the lobby. The list functions are called directly and their results compared as text or
 * field by field, with no panel opened. Prize texts also depend on the app configuration, which
 * must be set before the list is built.
 */
#include "lobby/tournaments/TourneyLists.h"
#include "support/ClientTest.h"

#include <gmock/gmock.h>

namespace rummy::test {
namespace {

using namespace lobby;
using testing::ElementsAre;
using testing::FieldsAre;

using TourneyLists = ClientTest;

// Reads the list only through size and at, and writes each entry as position:prize with a space
// after it, so an empty list gives an empty string.
std::string prizesAsText(std::string_view row) {
    const PrizeList prizes = prizesOf(json(row));
    std::string text;
    for (std::size_t i = 0; i < prizes.size(); ++i)
        text += fmt::format("{}:{} ", prizes.at(i).position, prizes.at(i).prize);
    return text;
}

// Positions sort as numbers, so 10 comes after 2-3, and a range yields one entry per position. A
// configured text replaces the amount, but a blank one doesn't. Pot shares show as percentages
// unless actual winnings are known, and the reversed range 5-2 yields nothing.
TEST_F(TourneyLists, PrizesAreListedByPosition) {
    appModel.appConfig =
        core::Xml::parse("<c><Game><RummyConfig><UIRestyling><tourneyPrizes><Bike>A bike</Bike>"
                         "<Cash_INR> </Cash_INR></tourneyPrizes></UIRestyling></RummyConfig></Game></c>");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"winning_amount":{"10":{"Bike":1},"2-3":{"Cash_INR":100},"1":{"Cash_INR":500.5}}})",
         "1:500.50 2:100.00 3:100.00 10:A bike "},
        {R"({"winning_amount":{"1-2":{"Pot":0.5},"3":{"Pot":0.07}},"winnings":{}})", "1:50% 2:50% 3:7% "},
        {R"({"winning_amount":{"1":{"Pot":1}},"winnings":{"1":{"Cash_INR":80}}})", "1:80.00 "},
        {R"({"winning_amount":{"5-2":{"Cash_INR":1}}})", ""},
        {"{}", ""},
    };
    for (const auto& [row, expected] : cases)
        EXPECT_EQ(prizesAsText(row), expected) << row;
}

// Level 1 runs 900 seconds from 10:00 to 10:15, and its gap of 300 puts level 2 at 10:20. Level 2
// has no gap, so level 3 starts at 10:30, and without a duration it ends there too.
TEST_F(TourneyLists, ALevelStartsAfterTheGapOfTheOneBefore) {
    core::Json row = json(R"({"tournament_id":55,"levels":{
        "1":{"duration":900,"gap_after_finish":300,"amount_per_point":{"RummyTourChips_55":2.5},
             "entry_amount":{"RummyTourChips_55":1000},"should_allow_rejoin":true,"rejoin_amount":{"Cash_INR":0}},
        "2":{"duration":600,"should_allow_rejoin":true,"rejoin_amount":{"Cash_INR":50}},
        "3":{"should_allow_rejoin":false,"rejoin_amount":{"Cash_INR":50}}}})");
    // The start is built from local time because the expected texts are local clock times; -1 lets
    // mktime work out daylight saving.
    std::tm ten{.tm_hour = 10, .tm_mday = 9, .tm_mon = 1, .tm_year = 130, .tm_isdst = -1};
    row["start_time"] = std::mktime(&ten);

    EXPECT_THAT(levelsOf(row), ElementsAre(FieldsAre("1", "10:00-10:15", "2.5", "1000", "Free"),
                                           FieldsAre("2", "10:20-10:30", "", "", "50"),
                                           FieldsAre("3", "10:30-10:30", "", "", "N/A")));
}

// Ranks may be strings or numbers and sort as numbers, so 2 precedes "10". Raj has no prize and
// appears only on the leaderboard, which leaves the prize blank for everyone. A zero shows as a
// dash in one column but as 0 in the other.
TEST_F(TourneyLists, StandingsGoByRankAndWinnersNeedAPrize) {
    start();
    core::Json row = json(R"({"winners":[["10",0,40,7,"dev",{"Cash_INR":25}],[11,1,0,8,"raj",{}],
                                         [2,3,900,9,"mia",{"Cash_INR":100}]]})");
    row["leaderboard"] = core::Json(row["winners"]);

    EXPECT_THAT(winnersOf(row), ElementsAre(FieldsAre(2, "mia", "100.00", "900", "3"),
                                            FieldsAre(10, "dev", "25.00", "40", "-")));
    EXPECT_THAT(leaderboardOf(row),
                ElementsAre(FieldsAre(2, "mia", "", "900", "3"), FieldsAre(10, "dev", "", "40", "-"),
                            FieldsAre(11, "raj", "", "0", "1")));
}

} // namespace
} // namespace rummy::test
