/*
 * Sends tournament lists, changes and round messages to the handler and reads back the row that
 * the application model keeps for a round. entry() builds a tournament, sendFull() sends it as the
 * complete list, and sendDelta() or changeRound() sends changes to it. A full list has to come
 * first, since changes are ignored until then. row() and state() join the fields of tournament 12,
 * round 3 with bars, so one comparison covers several columns.
 */
#include "HandlerTest.h"

namespace rummy::test {
namespace {

using core::Global;
using testing::ElementsAre;
using testing::IsEmpty;

class TourneyRowsTest : public HandlerTest {
public:
    // The third list names the sub-tabs for tournament types. "premium" is its second name, and
    // its rows are read below as sub-tab 2 and as tourneyData[1].
    TourneyRowsTest() { appModel.tourneyTabsList = {{}, {}, {"daily", "premium"}}; }

    /// A tournament with the round 3; the two texts add to, or replace, its configuration and that round.
    static Json entry(std::string_view config = "{}", std::string_view round = "{}") {
        Json value = json(R"({
            "server_details": {"server_id": 8},
            "config": {"tournament_id": 12, "type": "premium", "maximum_number_of_players": 6},
            "rounds": {"3": {"start_time": 5000, "number_of_registered_players": 2,
                             "state": {"state": "registration", "round_id": 3}}}})");
        core::copyMembers(value["config"], json(config));
        core::copyMembers(value["rounds"]["3"], json(round));
        return value;
    }

    void sendFull(const Json& tournament, const std::string& id = "12") {
        send("tournaments_full", {{"current_time", 1000}, {"tournaments_full", {{id, tournament}}}});
    }
    void sendDelta(const Json& tournament) {
        send("tournaments_delta", {{"current_time", 2000}, {"tournaments_delta", {{"12", tournament}}}});
    }
    // Sends just the members that change, so the rest of the row has to come from what was stored
    // before.
    void changeRound(std::string_view change) { sendDelta({{"rounds", {{"3", json(change)}}}}); }
    void sendAboutRound(const std::string& messageClass, Json data) {
        core::copyMembers(data, {{"tournament_id", 12}, {"round_id", 3}});
        send(messageClass, data);
    }
    std::string row(std::initializer_list<const char*> names) const {
        return fields(appModel.getTourneyObject(12, 3), names);
    }
    std::string state() const { return row({"state", "actState", "display_state", "player_count"}); }
};

TEST_F(TourneyRowsTest, ARoundBecomesARowOnTheSubTabOfItsType) {
    // 9 March 2018, 07:05 in local time, since tm_mon counts from 0 and tm_year from 1900. Going
    // through mktime makes the expected text the same in every time zone, and tm_isdst = -1 leaves
    // daylight saving to the library.
    std::tm start{.tm_min = 5, .tm_hour = 7, .tm_mday = 9, .tm_mon = 2, .tm_year = 118, .tm_isdst = -1};
    sendFull(entry(R"({"levels":[{"duration":60},{"duration":90}]})",
                   fmt::format(R"({{"start_time":{}}})", std::mktime(&start))));
    EXPECT_EQ(appModel.getDataModel(model::TOURNAMENTS_TAB, 2).size(), 1U);
    EXPECT_EQ(
        row({"hash_key", "tourneyDisplayID", "roundID", "server_id", "start_date_string", "registered"}),
        "JT12-3|JT12-3|3|8|Fri - 09 MAR - 07:05|false");
    // The array of levels is stored as an object whose keys count from 1.
    EXPECT_EQ(row({"levels_count", "levels"}), R"(2|{"1":{"duration":60},"2":{"duration":90}})");

    // No sub-tab has this type, so the round gets no row, and the row from the previous list is
    // gone too.
    sendFull(entry(R"({"type":"unlisted"})"));
    EXPECT_FALSE(appModel.getTourneyObject(12, 3));
}

TEST_F(TourneyRowsTest, EntryAndPrizeReadAsMoney) {
    // A range pays its amount once for each place: "1" and "2-5" give 500 + 4 x 100 = 900. Two
    // billion places must be multiplied, not looped over, and the reversed range "9-2" adds
    // nothing. A fee of 0.4 still reads as Free, and two prizes below one read as TBA although
    // they add up to 1.
    const struct {
        std::string_view config;
        const char* field;
        std::string_view text;
    } cases[] = {
        {R"({"registration_cost":{}})", "entry", "Free"},
        {R"({"registration_cost":{"Cash_INR":0.4}})", "entry", "Free"},
        {R"({"registration_cost":{"Cash_INR":25.0}})", "entry", "25 INR"},
        {R"({"registration_cost":{"Chips":100}})", "entry", "100 Chips"},
        {R"({"winning_amount":{"1":{"Cash_INR":500},"2-5":{"Cash_INR":100}}})", "prize", "900.00"},
        {R"({"winning_amount":{"1-2000000000":{"Cash_INR":1},"9-2":{"Cash_INR":1}}})", "prize",
         "2000000000.00"},
        {R"({"winning_amount":{"1":{"Cash_INR":0}}})", "prize", "TBA"},
        {R"({"winning_amount":{"1":{"Pot":0.6},"2":{"Pot":0.4}}})", "prize", "TBA"},
    };
    for (const auto& [config, field, text] : cases) {
        sendFull(entry(config));
        EXPECT_EQ(row({field}), text) << config;
    }
    // The winnings of the round take precedence over the configured prizes: 60 + 2 x 20.25 =
    // 100.50.
    changeRound(R"({"winnings":{"1":{"Cash_INR":60},"2-3":{"Cash_INR":20.25}}})");
    EXPECT_EQ(row({"prize"}), "100.50");

    // The row of tournament 74 shows this sum even though its winning_amount comes to 1.
    sendFull(entry(R"({"winning_amount":{"1":{"Cash_INR":1}}})"), "74");
    EXPECT_EQ(fields(appModel.getTourneyObject(74, 3), {"prize"}), "285500.00");
}

TEST_F(TourneyRowsTest, TheStateFollowsTheServerAndTheFreePlaces) {
    // With 6 of 6 places taken, state turns to full while actState keeps the word the server sent.
    // One place fewer turns it back.
    sendFull(entry("{}", R"({"number_of_registered_players":6})"));
    EXPECT_EQ(state(), "full|registration|Full|6/6");
    changeRound(R"({"number_of_registered_players":5})");
    EXPECT_EQ(state(), "registration|registration|Registering|5/6");
    changeRound(R"({"state":{"state":"wait_for_players"},"number_of_registered_players":6})");
    EXPECT_EQ(state(), "full|wait_for_players|Waiting|6/6");
    // This change has no state name, so the row stays full and takes over the remaining time.
    changeRound(R"({"state":{"stage":2,"remaining_time":40}})");
    EXPECT_EQ(row({"state", "remaining_time", "sortCol"}), "full|40|5000");
    changeRound(R"({"start_time":4000})");
    EXPECT_EQ(row({"startUtcTimer", "sortCol"}), "4000|4000") << "a round that is moved takes its new place";

    sendAboutRound("tournament_state", {{"state", "winners"}, {"remaining_time", 9}});
    EXPECT_EQ(state(), "winners|winners|Completed|6/6");
    // Once completed, the round sorts by its start time plus 31104000000, here 4000 + 31104000000,
    // which puts it behind rounds that sort by a plain start time.
    EXPECT_EQ(row({"sortCol", "stateObj"}),
              R"(31104004000|{"state":"winners","round_id":3,"remaining_time":9})");
}

TEST_F(TourneyRowsTest, DeltasWaitForTheFullListAndAddOrEndRounds) {
    sendDelta(entry());
    EXPECT_FALSE(appModel.getTourneyObject(12, 3));
    EXPECT_TRUE(std::isnan(Global::serverTimer));

    sendFull(entry());
    // A change may bring a round that the full list did not have, and round 4 then gets a row of
    // its own.
    Json twoRounds = entry();
    twoRounds["rounds"]["4"] = json(R"({"state":{"state":"announced"}})");
    sendDelta(twoRounds);
    EXPECT_EQ(appModel.tourneyData[1].size(), 2U);
    EXPECT_THAT(appModel.trnyDeltaHashmap, ElementsAre("12_3", "12_4"));

    // Here state is a plain text instead of an object, and it removes the row. The level change
    // that follows must not bring the round back.
    changeRound(R"({"state":"shutting_down"})");
    changeRound(R"({"level_id":2})");
    EXPECT_FALSE(appModel.getTourneyObject(12, 3));
    // Round 12_4 was not ended but is no longer listed either, so the list covers the latest
    // change alone.
    EXPECT_THAT(appModel.trnyDeltaHashmap, IsEmpty());

    // The previous change set the clock to 2000, and three seconds give 2003. A second ticking
    // clock would have run ahead of that.
    send("tournaments_delta", {{"tournaments_delta", Json::object()}});
    clock.advance(3s);
    EXPECT_EQ(Global::serverTimer, 2003) << "one clock, which a delta without a time leaves running";
}

TEST_F(TourneyRowsTest, ARegistrationOutlivesAFullListButNotTheAccount) {
    const Json round{{"tournamentId", "12"}, {"roundId", "3"}};
    const auto logInAs = [&](int account) { reply("Login", {{"account_id", account}, {"session_id", "s"}}); };
    logInAs(1);
    sendFull(entry());
    reply("TourneyRegisterFail", round);
    EXPECT_EQ(row({"registered"}), "false");
    reply("TourneyRegisterSuccess", round);
    // A new full list builds the rows afresh, so the registration has to be carried over from
    // registeredTables.
    sendFull(entry());
    EXPECT_EQ(row({"registered", "registeredString"}), "true|true");
    reply("TourneyUnRegisterSuccess", round);
    EXPECT_EQ(row({"registered"}), "false");
    EXPECT_THAT(appModel.registeredTables, IsEmpty());

    sendAboutRound("tournament_player_state", {{"state", "waiting"}});
    // Neither a failed login nor a new one to the same account clears the registration. The login
    // to account 2 does, and the row's running_table becomes empty again.
    reply("Login", {{"error", "wrong password"}});
    logInAs(1);
    EXPECT_EQ(row({"registered", "running_table"}), "true|register");
    logInAs(2);
    EXPECT_EQ(row({"registered", "running_table"}), "false|");
    EXPECT_THAT(appModel.registeredTables, IsEmpty());
}

TEST_F(TourneyRowsTest, MessagesAboutARoundAreStoredAndPassedOnWithTheirData) {
    sendFull(entry());
    sendAboutRound("tournament_level_id", {{"level_id", 2}});
    sendAboutRound("tournament_ranks", {{"tournament_ranks", {{"101", {1, 0, 900}}}}});
    sendAboutRound("tournament_allocation", {{"server_id", 8}, {"table_id", 77}});
    // The fifth message carries no data at all. The five messages leave four notices, of which the
    // first belongs to the full list, so the level message is at index 1.
    send("tournament_state", nullptr);

    EXPECT_EQ(row({"level_id"}), "2");
    EXPECT_TRUE(
        core::hasValue(core::member(*appModel.getTourneyObject(12, 3), "rankObj"), "tournament_ranks"));
    // The ids were sent as numbers and are kept as text.
    EXPECT_THAT(appModel.joinedTableData.at("JT12-3"),
                testing::FieldsAre("8", "77", "JT12-3", "0", "12", "3"));
    ASSERT_EQ(notices.size(), 4U);
    EXPECT_EQ(notices[1],
              json(R"({"level_id":2,"tournament_id":12,"round_id":3,"msgName":"tournament_level_id"})"));
}

} // namespace
} // namespace rummy::test
