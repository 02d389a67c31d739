/*
 * Feeds a scripted server's messages into the store and checks two results: the values it leaves
 * in the game's objects and the message classes it announces to its listeners. The fixture
 * collects the announcements, and announced() hands them over and empties the list. Game messages
 * that come before the table's configuration are held back and replayed by it, so a test that
 * wants them stored at once configures first. The client's own player is asha, written ASHA in the
 * score data, and seats, score columns and the picked flag are worked out from that player's side.
 */
#include "model/events/AppGameEvent.h"
#include "support/GameTest.h"
#include "table/ScriptedTable.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using model::AppGameEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class MessageStore : public GameTest {
public:
    MessageStore() {
        owner.listen(table.store, AppGameEvent::HANDLE_GAME_SOCKET_MESSAGE,
                     [this](const std::string& messageClass) { _announced.push_back(messageClass); });
    }

    /// The classes announced since the last call.
    std::vector<std::string> announced() { return std::exchange(_announced, {}); }

    /// Each seat in list order, as "alias server>client".
    std::vector<std::string> seating() const {
        std::vector<std::string> seats;
        for (const auto& seat : game.seatsVO.seats)
            seats.push_back(
                seat ? fmt::format("{} {}>{}", seat->id, seat->serverSeatNumber, seat->clientSeatNumber)
                     : "");
        return seats;
    }

    /// Each row as "game: points/total ...", with R for a rejoin and X for out of the round.
    std::vector<std::string> scoreboard() const {
        std::vector<std::string> rows;
        for (const auto& row : game.scoreboardVO.scoreboard) {
            auto& text = rows.emplace_back(fmt::format("{}:", row.gameID));
            for (const auto& cell : row.rowInfo)
                text += fmt::format(" {}/{}{}{}", cell.gamePoints, cell.totalPoint,
                                    cell.isPlayerRejoin ? "R" : "", cell.isPlayerOutOfRound ? "X" : "");
        }
        return rows;
    }

    // The state and the game id go first, as the store counts the score by them: the same data
    // totals 35 for ASHA in state score of game 3, but 20 in state play.
    void scoreGame(const std::string& state, int gameId, std::string_view data) {
        table.state(state);
        table.send("game_id", {{"game_id", gameId}});
        table.send("score", json(data));
    }

    // Has to stay above game, which is bound to this table's game: members are initialised in the
    // order they are declared.
    ScriptedTable table;
    model::RummyGameVO& game = table.game;

private:
    std::vector<std::string> _announced;
};

TEST_F(MessageStore, HoldsTheLatestOfEachGameMessageUntilTheConfigurationThenReplaysInOrder) {
    table.send("turn", {{"player_id", "asha"}});
    table.send("turn", {{"player_id", "ravi"}});
    table.hand("h2,h3");
    table.send("game_id", {{"game_id", 4}});
    table.state("starting");
    table.seats({"ravi", "asha"});
    table.send("round_id", {{"round_id", 12}});
    table.send("refill");
    EXPECT_THAT(announced(), ElementsAre("round_id", "refill"));
    EXPECT_EQ(game.turnVO.playerId, "");

    table.configure("101", 2);
    // The replay has an order of its own, not that of arrival: the turn was sent first and comes
    // last before the configuration. The two turns have become one, with the later player.
    EXPECT_THAT(announced(), ElementsAre("seats", "state", "game_id", "hand", "turn", "table_config"));
    EXPECT_EQ(game.turnVO.playerId, "ravi");
    EXPECT_EQ(game.gameIdVO.gameId, "0");
    EXPECT_EQ(game.gameInfoVO.roundId, 12);

    table.configure("101", 2);
    EXPECT_THAT(announced(), ElementsAre("table_config"));
}

TEST_F(MessageStore, AReconnectHoldsMessagesAgainAndABrokenConfigurationDoesNotLoseThem) {
    table.configure();
    table.joker("h7");
    // From this message on the store holds game messages again, until another configuration comes.
    table.send("connected");
    EXPECT_TRUE(game.jokerVO.jokerCard.isEmpty());
    EXPECT_EQ(game.jokerVO.openJoker, "h7");
    announced();

    table.send("pick", {{"player_id", "asha"}, {"card", "s4"}});
    auto broken = ScriptedTable::configData();
    // Without this field the configuration cannot be read: it is not announced, and the pick stays
    // held for the next one.
    broken["config"].erase("rejoin_types");
    expectException("storeConfigData");
    table.send("table_config", broken);
    EXPECT_THAT(announced(), IsEmpty());

    table.configure();
    EXPECT_THAT(announced(), ElementsAre("pick", "table_config"));
    EXPECT_EQ(game.pickCardVO.card, "s4");
}

TEST_F(MessageStore, ALaterConfigurationKeepsWhatItLeavesEmpty) {
    table.configure("strikes", 2);
    table.send("table_config", json(R"({"id": 78, "config": {"type": 201, "buyin_types": [],
        "rejoin_types": ["Cash_INR"], "amount_per_point": {}, "minimum_lock_amount": {"Cash_INR": 0.05},
        "maximum_number_of_players": 6.7, "tournament_id": 7}})"));
    const auto& config = game.tableConfigVO;
    EXPECT_EQ(config.id, "78");
    EXPECT_EQ(config.type, "201");
    // 6.7 is cut to 6, not rounded to 7. The empty buy-in list and the empty amount per point
    // count as not given, so Chips and 1 stay from the first configuration.
    EXPECT_EQ(config.maximumNumberOfPlayers, 6);
    EXPECT_THAT(config.buyInTypes, ElementsAre("Chips"));
    EXPECT_THAT(config.rejoinTypes, ElementsAre("Cash_INR"));
    EXPECT_EQ(config.amountPerPoint.amount, 1);
    EXPECT_EQ(config.minimumLockAmount.cashType, "Cash_INR");
    EXPECT_EQ(config.minimumLockAmount.amount, 0.05);
    EXPECT_EQ(config.betIconType, "chip");
    EXPECT_FALSE(config.shouldAllowDrop);
}

TEST_F(MessageStore, ThePickedFlagFollowsThePlayersOwnCardsOnly) {
    table.configure();
    // 3, 4 and 7 cards make 14, one more than a dealt hand of 13, so the flag is set without a
    // pick being sent.
    table.hand("h2,h3,h4&c2,c3,c4,c5&s2,s3,s4,s5,s6,s7,s8");
    EXPECT_TRUE(game.handVO.isCardsGrouped);
    EXPECT_TRUE(game.turnVO.isCardPicked);
    table.send("discard", {{"player_id", "ravi"}, {"card", "h9"}});
    EXPECT_TRUE(game.turnVO.isCardPicked);
    table.send("discard", {{"player_id", "asha"}, {"card", "h2"}});
    table.send("pick", {{"player_id", "ravi"}});
    EXPECT_FALSE(game.turnVO.isCardPicked);
    table.send("pick", {{"player_id", "asha"}, {"card", "h2"}});
    EXPECT_TRUE(game.turnVO.isCardPicked);

    table.hand("");
    EXPECT_THAT(game.handVO.cards, IsEmpty());
    EXPECT_FALSE(game.turnVO.isCardPicked);
}

TEST_F(MessageStore, TurnsTheSeatsAndTheDealerSoThatThePlayerSitsAtTheBottom) {
    table.configure();
    table.state("play");
    table.send("dealer", {{"seat_id", 5}});
    table.seats({"", "ravi", "meena", "asha", "", "kiran"});
    // The client number is (server seat - own seat + 6) % 6, here with 3 as the own seat: ravi
    // gets (1 - 3 + 6) % 6 = 4 and kiran 2. The dealer at 5 came before the seats and is turned
    // with them to 2.
    EXPECT_THAT(seating(), ElementsAre("asha 3>0", "", "kiran 5>2", "", "ravi 1>4", "meena 2>5"));
    EXPECT_EQ(game.dealerVO.seatId, 2);

    table.send("dealer", {{"seat_id", 1}});
    EXPECT_EQ(game.dealerVO.seatId, 4);
}

TEST_F(MessageStore, AShorterSeatListKeepsThePlayersBeyondItButNoReservation) {
    table.configure();
    table.seats({"", "", "ravi", "asha:reserved"});
    table.seats({"meena", ""});
    // ravi at 2 lies beyond the two places of the new list and stays; asha at 3 was merely
    // reserved and goes.
    EXPECT_THAT(seating(), ElementsAre("meena 0>0", "", "ravi 2>2", "", "", ""));
}

TEST_F(MessageStore, AListOfTwoAtATableOfSixSeatsItsPlayersAsAtSix) {
    table.configure("101", 6);
    table.seats({"ravi", "meena"});
    EXPECT_THAT(seating(), ElementsAre("ravi 0>0", "meena 1>1", "", "", "", ""));

    // Before the configuration the size of the table is not known, and two places are a table of two.
    ScriptedTable early;
    early.seats({"ravi", "meena"});
    early.configure("101", 6);
    EXPECT_THAT(early.game.seatsVO.seats, testing::SizeIs(6));
    EXPECT_EQ(early.game.seatsVO.seats[1]->clientSeatNumber, 1);
}

TEST_F(MessageStore, SeatsStayInServerOrderForWatchersTheTossAndAWaitAtAPointsTable) {
    table.configure("strikes", 2);
    table.state("play");
    table.seats({"ravi", "asha:reserved"});
    EXPECT_THAT(seating(), ElementsAre("ravi 0>0", "asha 1>3"));
    EXPECT_FALSE(game.gameInfoVO.isPlayerActive);
    EXPECT_TRUE(game.gameInfoVO.isPlayerReserved);
    EXPECT_EQ(game.gameInfoVO.playersInGame, 1);

    table.state("toss");
    table.seats({"ravi", "asha"});
    EXPECT_THAT(seating(), ElementsAre("ravi 0>0", "asha 1>3"));

    table.state("play");
    table.seats({"ravi", "asha:waiting"});
    EXPECT_THAT(seating(), ElementsAre("ravi 0>0", "asha 1>3"));
    // No new seat list is sent: the change of state alone turns the stored seats, now that asha's
    // wait is over.
    table.state("starting");
    EXPECT_THAT(seating(), ElementsAre("asha 1>0", "ravi 0>3"));
}

TEST_F(MessageStore, ReportsWhoLeftAndKeepsTheAvatarsOfThoseWhoStay) {
    std::vector<std::vector<std::string>> reports;
    owner.listen(table.store, AppGameEvent::HANDLE_PLAYER_LEFT,
                 [&](const std::vector<std::string>& players) { reports.push_back(players); });
    table.configure();
    table.seats({"ravi", "asha", "meena", "", "", ""});
    const auto avatar = game.seatsVO.find("asha")->avatar;

    // Seven names for six seats: the last is dropped. ravi and meena come in one report, and the
    // first list gave none.
    table.seats({"", "asha", "", "kiran", "", "", "beyond the table"});
    EXPECT_THAT(reports, ElementsAre(ElementsAre("ravi", "meena")));
    EXPECT_EQ(game.seatsVO.find("asha")->avatar, avatar);
    EXPECT_EQ(game.seatsVO.seats.size(), 6u);
    EXPECT_EQ(game.gameInfoVO.playersInGame, 2);
}

TEST_F(MessageStore, AsksToSitForTheNextRoundUnlessThePlayerIsLeaving) {
    std::vector<int> sits;
    owner.listen(table.store, AppGameEvent::SIT_MESSAGE, [&](int seat) { sits.push_back(seat); });
    table.configure("101", 2);
    game.gameInfoVO.playingNextRound = true;
    game.gameInfoVO.nextRoundSeat = 1;
    table.seats({"", ""});
    // No request to sit here, as the player is already seated; the next list comes after the
    // cancel and stays silent too.
    table.seats({"", "asha"});
    table.store.cancelNextRound();
    table.seats({"", ""});
    EXPECT_THAT(sits, ElementsAre(1));
}

// A negative key is the rejoin after the game of that number, and its value is added to the total.
// For ravi, 40 + 80 = 120, less 34 is 86, plus 10 is 96. The keys are out of order, so the rows
// cannot simply follow the data.
constexpr auto THREE_GAMES =
    R"({"rejoin_score": 87, "split_winnings": {"ravi": {"Chips": 60}, "ASHA": {"Chips": 90}},
    "score": [{"id": "meena", "initial_player_points": 5, "game_points": {"1": 80, "-2": 9}},
              {"id": "ASHA", "game_points": {"3": 15, "1": 20, "2": 0}},
              {"id": "ravi", "game_points": {"1": 40, "2": 80, "-2": -34, "3": 10}}]})";

TEST_F(MessageStore, BuildsTheScoreboardWithTheOwnColumnFirstAndEachRejoinAfterItsGame) {
    table.configure();
    scoreGame("score", 3, THREE_GAMES);
    EXPECT_THAT(game.scoreboardVO.playerList, ElementsAre("ASHA", "ravi", "meena"));
    EXPECT_THAT(game.scoreboardVO.playerTotals, ElementsAre("35", "96", "85"));
    // meena has no points for game 2 and is marked out there; her later cells stay empty, even in
    // row -2, for which the data holds a 9.
    EXPECT_THAT(scoreboard(), ElementsAre("1: 20/20 40/40 80/85", "2: 0/20 80/120 /X", "-2: 20/20 86/86R /",
                                          "3: 15/35 10/96 /"));
    EXPECT_EQ(game.scoreVO.playersScore.at(1).gamePoints, "10");

    // In state play game 3 still runs, so its points are left out: 35 - 15 = 20 and 96 - 10 = 86.
    // The last finished game for ravi is then game 2, with 80.
    scoreGame("play", 3, THREE_GAMES);
    EXPECT_THAT(game.scoreboardVO.playerTotals, ElementsAre("20", "86", "85"));
    EXPECT_EQ(game.scoreVO.playersScore.at(1).gamePoints, "80");

    scoreGame("score", std::numeric_limits<int>::max(), THREE_GAMES);
    EXPECT_THAT(game.scoreboardVO.playerTotals, ElementsAre("35", "96", "85"));
}

TEST_F(MessageStore, SplitsCountOnlyWhileTheScoreShowsAndARejoinResetsTheTotal) {
    table.configure();
    scoreGame("score", 3, THREE_GAMES);
    table.send("split", {{"0", "ravi"}});
    table.state("winner");
    // The score no longer shows, so ASHA's consent comes too late. The 90 below tells that index 1
    // is hers.
    table.send("split", {{"0", "ravi"}, {"1", "ASHA"}});
    EXPECT_TRUE(game.scoreVO.splitInfo.at(0).isAgreed);
    EXPECT_FALSE(game.scoreVO.splitInfo.at(1).isAgreed);
    EXPECT_EQ(game.scoreVO.splitInfo.at(1).winningAmt.amount, 90);

    table.send("rejoin", {{"player_id", "meena"}});
    EXPECT_EQ(game.scoreVO.playersScore.at(2).totalScore, 87);
}

TEST_F(MessageStore, WinningsReplaceTheTotalsOnPointsTablesOnly) {
    for (const auto& [type, winner, loser] :
         {std::tuple("strikes", 40.5, -10.0), std::tuple("101", 35.0, 96.0)}) {
        table.configure(type);
        scoreGame("score", 3, THREE_GAMES);
        table.send("winners", json(R"({"winners_details": [
            {"id": "ASHA", "is_winner": true, "winning_amount": {"Chips": "40.5"}},
            {"id": "ravi", "wagering_amount": {"Chips": 10}}]})"));
        // On the points table the winner's total is the amount won, read from a text, and the
        // loser's is the wager negated; at 101 the scored 35 and 96 stay.
        EXPECT_EQ(game.scoreVO.playersScore.at(0).totalScore, winner) << type;
        EXPECT_EQ(game.scoreVO.playersScore.at(1).totalScore, loser) << type;
    }
}

TEST_F(MessageStore, SplitsAnErrorIntoMessageAndCode) {
    int errors = 0;
    owner.listen(table.store, AppGameEvent::HANDLE_GAMESOCKET_ERROR, [&] { ++errors; });
    table.sendError("Not your turn+WrongTurn+extra");
    EXPECT_EQ(game.socketErrorVO.message, "Not your turn");
    EXPECT_EQ(game.socketErrorVO.errorId, "WrongTurn");
    table.sendError("Table is full");
    // An error without a plus sign must clear the code of the one before.
    EXPECT_EQ(game.socketErrorVO.errorId, "");
    EXPECT_EQ(errors, 2);
}

TEST_F(MessageStore, DataOfTheWrongShapeIsAnnouncedWithoutHarm) {
    table.configure();
    table.seats({"asha", "ravi"});
    announced();
    expectException("storeSeatsData");
    expectException("storeHandData");
    for (const char* data :
         {"null", "7", "[[]]", R"({"seats": 3, "hand": {}, "discarded_cards": {"ravi": [1]}})"})
        for (const char* messageClass :
             {"seats", "hand", "toss", "joker", "winners", "split", "discarded_cards"}) {
            table.send(messageClass, json(data));
            // A score without usable data is not announced: the list below holds just the other
            // class.
            table.send("score", json(data));
            EXPECT_THAT(announced(), ElementsAre(messageClass)) << data;
        }
    EXPECT_TRUE(game.gameInfoVO.isPlayerActive);
}

} // namespace
} // namespace rummy::test
