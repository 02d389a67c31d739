/*
 * Feeds the message handler lobby messages and checks the rows and lists that it builds in
 * `appModel`. `sendTables` seeds a lobby's rows from short `Table` records, later messages change
 * them, and `row` and `keysOf` turn the result into text for comparison. Changes and favourites
 * find their row by key, so the summary has to come first.
 */
#include "HandlerTest.h"

namespace rummy::test {
namespace {

using namespace model;
using core::Global;
using testing::ElementsAre;
using testing::IsEmpty;

class LobbyRowsTest : public HandlerTest {
public:
    struct Table {
        std::string key;
        std::string type = "101";
        double amount = 500;
        int registration = 1;
    };

    static Json summary(int lobbyId, const std::vector<Table>& tables) {
        Json entries = Json::object();
        for (const auto& [key, type, amount, registration] : tables) {
            Json config{{"type", type},
                        {"tournament_id", lobbyId},
                        {"maximum_number_of_players", 6},
                        {"initial_wager_amount", Json::object()},
                        {"amount_per_point", Json::object()}};
            // A type such as "strikes_no_joker" has its stake per point, any other as an initial
            // wager. The unused object stays empty, so its column can read as an empty string.
            config[type.starts_with("strikes") ? "amount_per_point" : "initial_wager_amount"]["Cash_INR"] =
                amount;
            entries[key] = {{"registration", registration}, {"config", config}};
        }
        return {{"tournament_id", std::to_string(lobbyId)}, {"partial_summary", entries}};
    }

    void sendTables(int lobbyId, const std::vector<Table>& tables) {
        send("partial_summary", summary(lobbyId, tables));
    }
    std::string row(const std::string& key, std::initializer_list<const char*> names) const {
        return fields(appModel.getLobbyRow(key), names);
    }

    static std::vector<std::string> keysOf(const RowList& rows, const char* keyField = "hashmap") {
        std::vector<std::string> keys;
        for (const Row& each : rows)
            keys.push_back(core::textAt(*each, keyField));
        return keys;
    }

    void offer(int sourceTable, const std::string& tableId) {
        send("search_and_join", {{"key", "1"},
                                 {"server_id", 4},
                                 {"table_id", tableId},
                                 {"details", {{"source_table_id", sourceTable}, {"type", "higher"}}}});
    }
};

TEST_F(LobbyRowsTest, EachSummaryFillsItsOwnList) {
    sendTables(2, {{"1", "best_of_3", 2500}});
    // Just the first of these three is kept, and nothing of lobby 17 below, which leaves four rows
    // in all.
    sendTables(3, {{"2"}, {"3", "best_of_6"}, {"4", "strikes"}});
    sendTables(15, {{"5", "strikes_no_joker", 1.25}});
    // The key, 2 to the 64th less one, fits neither a signed 64-bit integer nor a double exactly,
    // so it has to stay text. The wager expected is 80 times the point amount: 0.07 gives 5.6, and
    // 1.25 gives 100.
    sendTables(16, {{"18446744073709551615", "strikes", 0.07}});
    sendTables(17, {{"7"}});

    const auto shown = {"game_type", "initial_wager_amount", "amount_per_point", "betIconType"};
    EXPECT_EQ(row("1", shown), "Best Of 3|2500||chip");
    EXPECT_EQ(row("5", shown), "PR - No Joker|100|1.25|chip");
    EXPECT_EQ(row("18446744073709551615", shown), "PR - Joker|5.6|0.07|rs");
    EXPECT_THAT(keysOf(appModel.getDataModel(CASH_TAB, POOL_SUB_TAB)), ElementsAre("2"));
    EXPECT_EQ(appModel.hashmapCollection.size(), 4U);

    // The new summary replaces lobby 3's rows, so row 2 is gone. Its change, the one for the
    // unknown 99 and the null one for 1 are all passed over.
    sendTables(3, {{"8"}});
    send("delta_summary",
         json(R"({"delta_summary":{"2":{"play":9},"99":{"play":9},"1":null,"5":{"play":1}}})"));
    EXPECT_EQ(row("8", {"play"}), "0") << "it stands where the row 2 stood";
    EXPECT_THAT(appModel.deltaHashmapChanges, ElementsAre("5"));
}

TEST_F(LobbyRowsTest, ChangesDecideARowsStateAndItsPlaceInTheList) {
    sendTables(3, {{.key = "1", .amount = 500.5, .registration = 0}});
    const auto shown = {"state", "isJoin", "running_table", "orderIndex"};
    EXPECT_EQ(row("1", shown), "Closed|false|false|");

    // Each step builds on the ones before, so play stays 3 until the last. The order number is the
    // stake plus nothing for one waiting, 100000 for two waiting or a running open table, and
    // 200000 for a full or an idle open one. The half shows only in the Open rows.
    const struct {
        bool isShort;
        std::string_view change, result;
    } steps[] = {
        {false, R"({"play":3})", "Full|false|true|200500"},
        {false, R"({"table_player_count":2,"player_count":4})", "2 Waiting|true|true|100500"},
        {true, R"({"table_player_count":1})", "1 Waiting|true|true|500"},
        {true, R"({"table_player_count":0,"registration":1})", "Open|true|true|100500.5"},
        {true, R"({"player_count":0,"play":0})", "Open|true|false|200500.5"},
    };
    for (const auto& [isShort, change, result] : steps) {
        const Json changes{{"1", json(change)}};
        send(isShort ? "short_summary" : "delta_summary",
             isShort ? changes : Json{{"delta_summary", changes}});
        EXPECT_EQ(row("1", shown), result) << change;
    }
}

TEST_F(LobbyRowsTest, OnlyTheSeedFillsTheQuickJoinGrid) {
    // Both seed stakes are multiplied by 80, giving 40 and 80, and go to separate lists by lobby.
    // Row 3, sent afterwards, would give 160 and must not appear.
    appModel.tablesObj = {
        {"data", {summary(16, {{"1", "strikes", 0.5}}), summary(15, {{"2", "strikes", 1}})}}};
    handler.storeStaticLobbyData();
    sendTables(16, {{"3", "strikes", 2}});

    const CompactViewItemVO& item = appModel.gameDataForCompactView.at("strikes");
    EXPECT_THAT(item.rChipSixBetArray, ElementsAre(testing::FieldsAre("1", 40)));
    EXPECT_THAT(item.pChipSixBetArray, ElementsAre(testing::FieldsAre("2", 80)));
    EXPECT_THAT(item.rChipTwoBetArray, IsEmpty());
}

TEST_F(LobbyRowsTest, TheFullViewTakesFavouritesOnlyOnceTheLobbyIsComplete) {
    Global::isCompactMode = false;
    // The key is the text between the first colon and the next. The unknown 99, the entry without
    // a colon and the repeated 1 drop out, leaving 2 and 1 in the order sent.
    const Json favorites{{"favorites", {"table_config_key:2", "x:1:y", "x:99", "no key", "again:1"}}};
    sendTables(2, {{"1"}});
    sendTables(3, {{"2"}});
    sendTables(15, {});
    // Lobby 15 comes twice and lobby 16 not yet: four messages must not pass for four lobbies.
    sendTables(15, {});
    send("favorites", favorites);
    EXPECT_EQ(appModel.favoriteTables, std::nullopt);

    sendTables(16, {});
    send("favorites", favorites);
    EXPECT_THAT(keysOf(appModel.favoriteTables.value()), ElementsAre("2", "1"));
    EXPECT_EQ(row("2", {"isFavorite"}), "true");
}

TEST_F(LobbyRowsTest, ThePlayChipBuildListsNoCashTableAmongFavouritesOrRunningTables) {
    sendTables(2, {{"1"}});
    sendTables(3, {{"2"}});
    for (const auto& [appType, keys] :
         {std::pair{"cash", std::vector<std::string>{"1", "2"}}, {"chip", {"1"}}}) {
        Global::APP_TYPE = appType;
        send("favorites", {{"favorites", {"k:1", "k:2"}}});
        // A key may come as a number or as text, and 99 has no row. Row 2, from lobby 3, is the
        // cash one that the chip build leaves out.
        send("active_tables", json(R"({"active_tables":[{"key":1},{"key":"2"},{"key":"99"}]})"));
        EXPECT_EQ(keysOf(appModel.favoriteTables.value()), keys);
        EXPECT_EQ(keysOf(appModel.activeTablesData, "key"), keys);
    }
}

TEST_F(LobbyRowsTest, OneApprovalJoinsOnlyTheLatestOfferForThatTable) {
    sendTables(16, {{"1", "strikes", 2}});
    offer(5, "declined");
    offer(9, "other");
    offer(5, "latest");
    // The offer carries no amount; 160 comes from the row's 2 per point times 80.
    EXPECT_EQ(appModel.toBeJoinTableData.back().bet_amount, (BetAmount{"160", "Cash_INR"}));

    notices.clear();
    const Json refund{{"Cash_INR", 140}};
    handler.joinNewTableAfterDrop({refund, "5"});
    // The first approval uses up both offers for table 5, so this one finds none and sends no
    // second join, while the offer for table 9 stays.
    handler.joinNewTableAfterDrop({refund, "5"});
    EXPECT_THAT(notices, ElementsAre(Json{{"msgName", "join"}}));
    EXPECT_EQ(appModel.currentTableId, "latest");
    EXPECT_EQ(appModel.joinedTableData.at("1").serverId, "4");
    EXPECT_EQ(appModel.dropAndGoRefund, refund);
    ASSERT_EQ(appModel.toBeJoinTableData.size(), 1U);
    EXPECT_EQ(appModel.toBeJoinTableData[0].source_table_id, "9");

    send("join", {{"key", "1"}, {"server_id", 4}, {"table_id", 7}});
    EXPECT_EQ(appModel.joinedTableData.at("1").tableId, "7");
    EXPECT_TRUE(appModel.dropAndGoRefund.is_null());
}

} // namespace
} // namespace rummy::test
