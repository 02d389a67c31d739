/*
 * Checks what QVAppModel answers about the lobby and the table: whether a row passes the filters,
 * what a table costs, who sits where, which avatar comes next and which filter buttons are
 * pressed. Lobby rows go through addRow into the appModel that the steps of a test share. Several
 * queries are static instead and get their rows or seats as arguments.
 */
#include "model/GameMessageModel.h"
#include "support/GameTest.h"

namespace rummy::test {
namespace {

using namespace model;
using core::Json;

class QVAppModelTest : public GameTest {
public:
    void addRow(int tab, int subTab, const std::string& key, const std::string& bet = "25") {
        appModel.addLobbyRow(tab, subTab,
                             std::make_shared<Json>(Json{{"hashmap", key}, {"initial_wager_amount", bet}}));
    }
};

TEST_F(QVAppModelTest, FiltersOfOneKindAreAlternativesAndAllKindsMustAccept) {
    // The two game types stand apart with a seats filter between them, so grouping has to go by
    // kind and not by neighbours. A 201 table for six passes; a 201 table for two fails on seats,
    // a strikes table for six on type.
    const std::vector<SortSelectionVO> pools{{.sortType = SortType::GameType, .value = "101"},
                                             {.sortType = SortType::Seats, .value = "6"},
                                             {.sortType = SortType::GameType, .value = "201"}};
    // Both ends belong to the range: 0 and 500 pass, 500.5 doesn't. Without a maxValue, the next
    // filter turns 0 away.
    const std::vector<SortSelectionVO> lowBets{{.sortType = SortType::Bet, .value = "0", .maxValue = "500"}};
    const std::vector<SortSelectionVO> unbounded{{.sortType = SortType::Bet, .value = "0"}};
    const std::vector<SortSelectionVO> running{{.sortType = SortType::Running}};
    const struct {
        std::vector<SortSelectionVO> filters;
        std::string_view row;
        bool passes;
    } cases[] = {
        {{}, "{}", true},
        {pools, R"({"type":"201","maximum_number_of_players":6})", true},
        {pools, R"({"type":"201","maximum_number_of_players":2})", false},
        {pools, R"({"type":"strikes","maximum_number_of_players":6})", false},
        {lowBets, R"({"initial_wager_amount":"0"})", true},
        {lowBets, R"({"initial_wager_amount":"500"})", true},
        {lowBets, R"({"initial_wager_amount":"500.5"})", false},
        {unbounded, R"({"initial_wager_amount":"0"})", false},
        {running, R"({"running_table":true})", true},
        {running, R"({"running_table":"register"})", true},
        {running, R"({"running_table":false})", false},
        {running, "{}", false},
    };
    for (const auto& [filters, row, passes] : cases)
        EXPECT_EQ(QVAppModel::checkGameType(json(row), filters), passes) << row;
}

TEST_F(QVAppModelTest, AResetEmptiesOnlyItsOwnListsAndAStaleKeyFindsNoRow) {
    // After the reset and one new row the list has a single entry. The first place, once `old`,
    // holds `new`, and the second, once `beyond`, no longer exists, so a lookup going by
    // remembered places alone would return the wrong amount or read past the end.
    addRow(CASH_TAB, POOL_SUB_TAB, "old");
    addRow(CASH_TAB, POOL_SUB_TAB, "beyond");
    addRow(CASH_TAB, POINTS_SUB_TAB, "points", "80");
    addRow(PLAY_CHIPS_TAB, POOL_SUB_TAB, "chips", "500");

    appModel.resetCashFunGamesLobbyData(LobbyId::CashPool);
    addRow(CASH_TAB, POOL_SUB_TAB, "new");

    EXPECT_EQ(appModel.getTableMinBetAmountByKey("points"), (BetAmount{"80", "Cash_INR"}));
    EXPECT_EQ(appModel.getTableMinBetAmountByKey("chips"), (BetAmount{"500", "Chips"}));
    for (const char* key : {"old", "beyond", "unknown"})
        EXPECT_EQ(appModel.getTableMinBetAmountByKey(key), std::nullopt) << key;

    EXPECT_EQ(appModel.getDataModel(CASH_TAB, POOL_SUB_TAB).size(), 1U);
    for (const auto& [tab, subTab] : {std::pair{1, 0}, {1, 4}, {3, 6}, {4, 1}})
        EXPECT_TRUE(appModel.getDataModel(tab, subTab).empty());
}

TEST_F(QVAppModelTest, AmountsReadAsTheyWouldOnPaper) {
    // The bet is 80 times the amount per point: 0.07 gives 5.6, with no digits left over from
    // binary rounding and no trailing zeros.
    for (const auto& [perPoint, bet] :
         {std::pair{"30", "2400"}, {"0.05", "4"}, {"0.125", "10"}, {"0.07", "5.6"}})
        EXPECT_EQ(QVAppModel::getBetValueForStrike(perPoint), bet);
    EXPECT_EQ(QVAppModel::getBetValue(json(R"({"Chips":1,"Cash_INR":30.0})")), "30");
    EXPECT_EQ(QVAppModel::getBetValue(json("{}")), std::nullopt);
    EXPECT_EQ(QVAppModel::getAmtPerPoint(Json()), "");
}

TEST_F(QVAppModelTest, SeatsAreFoundPastFreeOnes) {
    // The queries about the user take no name, so the alias has to be set first.
    QVAppModel::setAlias("asha");
    GameMessageModel table;
    SeatsVO& seats = table.game().seatsVO;
    // The free seat lies between the two players, and ravi's server and client numbers differ, so
    // that mixing them up would show.
    seats.seats = {SeatDetailVO{.id = "asha", .state = "waiting", .serverSeatNumber = 4}, std::nullopt,
                   SeatDetailVO{.id = "ravi", .serverSeatNumber = 1, .clientSeatNumber = 3}};
    EXPECT_EQ(QVAppModel::getSeatNo("ravi", seats), 3);
    EXPECT_EQ(QVAppModel::getActualSeatId("asha", seats), 4);
    EXPECT_EQ(QVAppModel::getClientSeatID(1, seats), 3);
    // Names are matched by case, and 0 stands for no seat found.
    EXPECT_EQ(QVAppModel::getSeatNo("Ravi", seats), 0);

    // A player who dropped or made a wrong show still counts as playing; `hasDropped` tells the
    // two apart.
    for (const auto& [state, isPlaying, hasDropped] : {std::tuple{"waiting", false, false},
                                                       {"playing", true, false},
                                                       {"dropped", true, true},
                                                       {"wrong_show", true, true}}) {
        seats.seats[0]->state = state;
        EXPECT_EQ(QVAppModel::getIsUserPlaying(seats), isPlaying) << state;
        EXPECT_EQ(QVAppModel::getIsUserDropped(table), hasDropped) << state;
    }
}

TEST_F(QVAppModelTest, EachGendersAvatarsGoRound) {
    for (const char* name :
         {"Avatar0001", "Avatar0002", "Avatar0003", "Avatar0004", "Avatar0005", "Avatar0006", "Avatar0001"})
        EXPECT_EQ(appModel.getAvatarImage("male"), name);
    // The two genders count separately: six male names come round without moving the female ones.
    // An empty gender takes the next name of the female list.
    EXPECT_EQ(appModel.getAvatarImage("female"), "Avatar0007");
    EXPECT_EQ(appModel.getAvatarImage(""), "Avatar0008");
}

TEST_F(QVAppModelTest, FilterButtonsAreRememberedForEachSubTabButNotForTournaments) {
    const SortSelectionVO button{.sortType = SortType::Bet, .btnIndex = 2};
    FilterMemory& memory = appModel.clientSortSelection;
    memory.setPressed({CASH_TAB, 4}, button, true);
    memory.setPressed({TOURNAMENTS_TAB, 1}, button, true);
    EXPECT_TRUE(memory.isPressed({CASH_TAB, 4}, button));
    EXPECT_FALSE(memory.isPressed({PLAY_CHIPS_TAB, 4}, button));
    EXPECT_FALSE(memory.isPressed({TOURNAMENTS_TAB, 1}, button));

    memory.setPressed({CASH_TAB, 4}, button, false);
    EXPECT_FALSE(memory.isPressed({CASH_TAB, 4}, button));
}

} // namespace
} // namespace rummy::test
