/*
 * Plays whole games at one table of the development server and compares what the client hears with
 * what the server holds. A test usually stacks the cards, sits down, runs the clock to a state or
 * to the person's turn, and then sends requests through the client's table. Stacking comes before
 * sitting down, because it decides the deal that follows. The messages in heard show the player's
 * view, while server.table(), server.player() and the balance show the truth behind it. The
 * computers' style can be changed in the middle of a game to bring a deal to its end.
 */
#include "ServerTest.h"

namespace rummy::test {
namespace {

using model::Pile;
using testing::ElementsAre;
using testing::ElementsAreArray;

class Table : public ServerTest {
public:
    // Each test starts in the lobby against passive computers, which put back the card they drew
    // and so leave the stacked cards predictable. Tests that need a quick end or a real winner
    // change the style.
    Table() {
        server.house.computerStyle = ComputerStyle::Passive;
        enterLobby();
    }

    // A score message must have been heard, since value() throws on null. An alias without a row
    // gives null, which then fails the comparison in the test.
    Json scoreOf(const std::string& alias) {
        for (const Json& entry : last("score").value("score", Json()))
            if (entry["id"] == alias)
                return entry;
        return {};
    }

    // The person sits in seat 0, so computers start at seat 1. A seat that does not exist throws.
    devserver::Player& opponent(std::size_t seat = 1) { return *server.table()->room().seats.at(seat); }

    /// A pool game of three in which the player in that seat goes out on the first deal, which the person
    /// wins or drops.
    void playUntilOut(std::size_t seat) {
        server.house.computersPerTable = 2;
        server.stack({.hands = {cards(WINNING_HAND), cards(LOSING_HAND)}, .joker = "d2"});
        sitAt(server.game("101", 6));
        runUntilTurn();
        // With 90 points already, even the cheapest loss passes the limit of 101: a first drop
        // costs 20 and makes 110.
        server.table()->room().seats.at(seat)->initialPoints = 90;
        if (seat == 0) {
            ask([&] { table->sendDropRequest(); });
            // Changed only after the person's drop, so that the computers do not give up before
            // it. From now on they drop too, and the deal ends soon.
            server.house.computerStyle = ComputerStyle::Timid;
        } else
            showAndDeclare(WINNING_HAND);
        runUntilState("score");
    }
};

TEST_F(Table, ADealComesInTheOrderThatTheClientNeeds) {
    server.stack({.hands = {cards(WINNING_HAND), cards(LOSING_HAND)}, .joker = "d2"});
    sitAt(server.game("101", 2));
    runUntilState("cut");
    ask([&] { table->sendDeckCutRequest(17); });
    showAndDeclare(WINNING_HAND);
    // Runs on into the second deal, which starts with the dealer and the cut, without another
    // toss. The list below must match message for message up to that point.
    runUntilState("cut");

    EXPECT_THAT(tableMessages(),
                ElementsAre("table_config", "round_id", "state wait_for_players", "seats", "seats",
                            "state starting", "pot", "seats", "state toss", "game_id", "toss", "dealer",
                            "state cut", "seats", "cut", "state play", "joker", "open_card", "hand",
                            "state play", "turn", "pick", "show", "state show", "meld", "state meld", "meld",
                            "seats", "state score", "score", "dealer", "state cut", "seats", "game_id"));
    EXPECT_FALSE(last("hand").contains("meld_groups"));
    EXPECT_EQ(last("pot")["winning_amount"], json(R"({"Chips": 90})"));
    // The opponent never had a turn, and pays half.
    EXPECT_EQ(scoreOf(opponent().alias())["game_points"], json(R"({"1": 40})"));
    EXPECT_EQ(scoreOf("demo")["game_result"], "winner");
}

TEST_F(Table, IllegalMovesAreRefusedAndChangeNothing) {
    // The opponent starts, draws h2 and throws it away again. As the joker is d2, every two is
    // wild, so the open card that the person finds is a joker and may not be taken. The person's
    // own draw is then s5.
    server.stack(
        {.hands = {cards(LOSING_HAND)}, .joker = "d2", .closed = cards("h2,s5"), .personStarts = false});
    sitAt(server.game("best_of_2", 2));
    runUntilState("toss");
    EXPECT_EQ(errorOf([&] { table->sendDeckCutRequest(3); }), "CantCutNow");
    runUntilState("play");
    EXPECT_EQ(errorOf([&] { table->sendPickRequest(Pile::Closed); }), "WrongTurn");

    runUntilTurn();
    EXPECT_FALSE(last("pick").contains("card")) << "an opponent's draw is secret";
    EXPECT_EQ(errorOf([&] { table->sendDiscardRequest("ck"); }), "CardNotPicked");
    EXPECT_EQ(errorOf([&] { table->sendPickRequest(Pile::Open); }), "joker_picked");
    // The same request is accepted in the 101 and strikes games, so the refusal comes from this
    // kind of game.
    EXPECT_EQ(errorOf([&] { table->sendDropRequest(); }), "CantDropNow");
    EXPECT_EQ(errorOf([&] { table->sendMeldRequest(server.hand()); }), "CantMeldNow");
    EXPECT_EQ(errorOf([&] { table->sendPickRequest(Pile::Closed); }), "");
    // Having drawn, the player gets the same error for a second draw as for moving out of turn.
    EXPECT_EQ(errorOf([&] { table->sendPickRequest(Pile::Closed); }), "WrongTurn");
    EXPECT_EQ(errorOf([&] { table->sendDiscardRequest("d3"); }), "InvalidCard");
    // Groups that do not match the hand bring no error, so only the check of the hand below shows
    // that they changed nothing.
    EXPECT_EQ(errorOf([&] { table->sendMeldGroupsRequest(rules::fromHandText(WINNING_HAND)); }), "");
    EXPECT_EQ(rules::toHandText(server.hand()), std::string(LOSING_HAND) + ",s5");
}

TEST_F(Table, AWrongShowCostsFullPointsAndTheOthersPlayOn) {
    server.stack({.hands = {cards(LOSING_HAND)}, .joker = "d2", .closed = cards("s5")});
    sitAt(server.game("101", 6));
    // Declares cards that the player does not hold. That is only an error and leaves the show
    // open, so the true cards can still be declared next and are then judged as a wrong show.
    showAndDeclare(WINNING_HAND);
    EXPECT_THAT(last("error").get<std::string>(), testing::EndsWith("+InvalidMeld"));

    ask([&] { table->sendMeldRequest(rules::fromHandText(LOSING_HAND)); });
    EXPECT_EQ(last("meld"),
              json(R"({"player_id": "demo", "valid": false, "show_result": "wrong_show", "card": "s5"})"));
    // The card laid down for the show stays on the open pile, and the turn passes on as after a
    // discard.
    EXPECT_EQ(server.table()->deal()->piles().openCard(), "s5");
    EXPECT_EQ(last("turn")["player_id"], opponent().alias());

    // Timid computers drop for 20 points each until one is left. That is seat 5, which therefore
    // wins the deal, while the wrong show costs the person the full 80.
    server.house.computerStyle = ComputerStyle::Timid;
    runUntilState("score");
    EXPECT_EQ(scoreOf("demo")["game_points"]["1"], 80);
    EXPECT_EQ(scoreOf(opponent().alias())["game_points"]["1"], 20);
    EXPECT_EQ(scoreOf(opponent(5).alias())["game_result"], "undying");
}

TEST_F(Table, AnEmptyClosedPileIsMadeAnewFromTheOpenOne) {
    // The closed pile consists of s5 alone, so the person's draw empties it.
    server.stack({.closed = cards("s5"), .isClosedPileComplete = true});
    sitAt(server.game("101", 2));
    runUntilTurn();
    ask([&] { table->sendPickRequest(Pile::Closed); });
    ask([&] { table->sendDiscardRequest("s5"); });

    EXPECT_EQ(last("state")["state"], "reshuffle");
    EXPECT_EQ(server.table()->deal()->piles().open(), cards("s5"));
    // Of 106 cards, 26 are in the two hands, one is the joker and one is the open card, which
    // stays where it is. The other 78 form the new closed pile.
    EXPECT_EQ(server.table()->deal()->piles().closed().size(), 106U - 26 - 1 - 1);
    runUntilTurn();
}

TEST_F(Table, AnIdlePlayerIsPlayedForAndThenDropped) {
    server.stack({.hands = {cards(LOSING_HAND)}});
    sitAt(server.game("101", 2));
    // The person does nothing at all, so every move made for them comes from the server when time
    // runs out.
    runUntilState("score");

    EXPECT_THAT(server.sent("auto_play"), ElementsAre(json(R"({"player_id": "demo", "auto_play": true})")));
    // Three turns are played for the player before the drop. Each draws and discards, so the hand
    // stays at 13 cards, and a drop after playing costs 40 where one on the first turn costs 20.
    EXPECT_EQ(server.player()->discards.size(), 3U);
    EXPECT_EQ(heldCards.size(), 13U);
    EXPECT_EQ(last("drop")["points"], 40);
}

TEST_F(Table, AReconnectBringsBackTheWholeStateWithTheConfigurationFirstOrLast) {
    // The opponent draws and discards c2, which must turn up in the discards after the reconnect.
    // The person draws s5, which must come back as a group of its own behind the arranged ones.
    server.stack({.hands = {cards(WINNING_HAND)}, .closed = cards("c2,s5"), .personStarts = false});
    sitAt(server.game("101", 2));
    runUntilTurn();
    ask([&] { table->sendMeldGroupsRequest(rules::fromHandText(WINNING_HAND)); });
    ask([&] { table->sendPickRequest(Pile::Closed); });

    // The shares 0 and 1 leave nothing to chance: the configuration comes first in the one case
    // and last in the other.
    for (const double gameBeforeConfig : {0.0, 1.0}) {
        server.house.gameBeforeConfigShare = gameBeforeConfig;
        heard.clear();
        server.stall(Channel::Table);
        // Either message may be the last to arrive, so the wait needs both. As heard was emptied
        // before, they can only come from the new connection.
        runUntil([&] { return !last("turn").is_null() && !last("table_config").is_null(); });
        std::vector<std::string> expected{"version",   "round_id", "state play",      "seats",
                                          "game_id",   "pot",      "dealer",          "joker",
                                          "open_card", "hand",     "discarded_cards", "turn"};
        expected.insert(gameBeforeConfig == 0 ? expected.begin() : expected.end(), "table_config");
        EXPECT_THAT(tableMessages(), ElementsAreArray(expected));
        EXPECT_EQ(last("hand")["meld_groups"], Json(rules::fromHandText(std::string(WINNING_HAND) + ",s5")));
        EXPECT_EQ(last("discarded_cards")["discarded_cards"][opponent().alias()], json(R"([["c2", "d"]])"));
        EXPECT_LT(last("state")["remaining_time"], 35);
    }
    // After two reconnects it is still the person's turn, with the drawn card in hand.
    EXPECT_EQ(errorOf([&] { table->sendDiscardRequest("s5"); }), "");
}

TEST_F(Table, AHangingServerHoldsWhatItHearsAndWouldSayUntilItAnswersAgain) {
    server.stack({.closed = cards("s5")});
    sitAt(server.game("101", 2));
    runUntilTurn();
    heard.clear();
    server.house.hangingSockets.insert(Channel::Table);
    // Sent without ask, as no answer can come yet. The server must not act on it either, so its
    // own hand still has 13 cards after five seconds and gets the 14th only once it answers again.
    table->sendPickRequest(Pile::Closed);
    clock.advance(5s);
    EXPECT_EQ(rules::flatten(server.hand()).size(), 13U);
    EXPECT_THAT(tableMessages(), ElementsAre());

    server.house.hangingSockets.clear();
    clock.advance(100ms);
    EXPECT_EQ(last("pick")["card"], "s5");
    EXPECT_EQ(rules::flatten(server.hand()).size(), 14U);
}

/// As over TCP, nothing that the server writes once it answers again overtakes what it held.
TEST_F(Table, WhatAHangingServerHeldGoesOutBeforeAnythingItSaysAfter) {
    sitAt(server.game("101", 2));
    runUntilTurn();
    heard.clear();
    server.house.hangingSockets.insert(Channel::Table);
    server.send(Channel::Table, "announcement", {{"message", "held"}});
    clock.advance(5s);
    server.house.hangingSockets.clear();
    // Before the server's next look at what it holds.
    server.send(Channel::Table, "announcement", {{"message", "after"}});
    clock.advance(1s);
    std::vector<std::string> announced;
    for (const auto& [channel, name, data] : heard)
        if (name == "announcement")
            announced.push_back(core::textAt(data, "message"));
    EXPECT_THAT(announced, ElementsAre("held", "after"));
}

TEST_F(Table, APlayerWithoutAConnectionIsWaitedForOnce) {
    server.stack({});
    sitAt(server.game("101", 2));
    runUntilTurn();
    // Refusing has to start before the connection is dropped, or the client would simply connect
    // again.
    server.isRefusing = true;
    server.drop(Channel::Table);

    clock.advance(89s);
    EXPECT_TRUE(server.player()->discards.empty());
    // The wait ends between 89 and 92 seconds after the drop, with a single move played for the
    // player.
    clock.advance(3s);
    EXPECT_EQ(server.player()->discards.size(), 1U);
}

TEST_F(Table, LeavingCostsTheBetOnlyOnceTheGameHasBegun) {
    const double before = server.balance();
    sitAt(server.game("101", 2));
    runUntilState("starting");
    ask([&] { table->closeGameTable(true); });
    EXPECT_EQ(server.balance(), before);

    // Counted before the second game, so that any timer still running for that game after the
    // player has gone would show.
    const std::size_t timers = clock.pendingCount();
    sitAt(server.game("101", 6));
    runUntilTurn();
    // Without confirmation the request brings only a warning, and the player stays seated. The
    // confirmed one costs the bet of 50.
    EXPECT_EQ(errorOf([&] { table->closeGameTable(false); }), "caution");
    ask([&] { table->closeGameTable(true); });
    EXPECT_EQ(last("stand")["player_id"], "demo");
    EXPECT_EQ(server.balance(), before - 50);

    table.reset();
    EXPECT_LT(clock.pendingCount(), timers) << "computer players do not play on for nobody";
}

TEST_F(Table, APlayerWhoIsOutCanRejoin) {
    playUntilOut(0);
    ASSERT_EQ(scoreOf("demo")["can_rejoin"], true);
    // The computer that dropped has 20 points, and the person comes back with one more.
    EXPECT_EQ(last("score")["rejoin_score"], 21);

    const double before = server.balance();
    ask([&] { table->sendRejoinAccetance({CHIPS}); });
    EXPECT_EQ(server.balance(), before - 50);
    // Four bets of 50: three from the start and one for the rejoin. The repeated request below is
    // refused and so does not pay again.
    EXPECT_EQ(last("pot")["collected_amount"][CHIPS], 200);
    EXPECT_EQ(errorOf([&] { table->sendRejoinAccetance({CHIPS}); }), "CantRejoinNow");

    // The table is still in the score state, so the wait goes by way of the next cut to reach the
    // score of the second deal.
    runUntilState("cut");
    runUntilState("score");
    // The rejoin is booked as a correction under its own key: 90 + 20 = 110 points become 21 by
    // adding -89.
    EXPECT_EQ(scoreOf("demo")["game_points"]["-1"], 21 - 110);
    EXPECT_TRUE(scoreOf("demo")["game_points"].contains("2"));
}

TEST_F(Table, TheLastPlayersCanSplitThePot) {
    playUntilOut(1);
    // Copied now, because the amounts are needed after later messages. The person won the deal and
    // so has the better claim of the two who remain.
    const Json shares = last("score")["split_winnings"];
    ASSERT_EQ(shares.size(), 2U);
    EXPECT_GT(shares["demo"][CHIPS], shares[opponent(2).alias()][CHIPS]);

    const double before = server.balance();
    ask([&] { table->sendSplitAccetance(); });
    runUntilState("winner");
    EXPECT_DOUBLE_EQ(server.balance(), before + shares["demo"][CHIPS].get<double>());

    // The table empties itself for a new game, and the same seat can be taken again.
    runUntilState("wait_for_players");
    EXPECT_EQ(server.player(), nullptr);
    EXPECT_EQ(errorOf([&] { table->sendSitRequest(0, {CHIPS}); }), "");
}

TEST_F(Table, APointsPlayerBuysInAndMustRefillToStay) {
    const devserver::Stakes& game = server.game("strikes", 2, CASH);
    const auto rupees = [](double amount) { return Json{{CASH, amount}}; };
    // The wallet counts hundredths, so this is 10 rupees. A buy-in of 3 is too small, 11 is more
    // than the player has, and a table for two has no seat 2.
    server.demo.wallet[CASH] = 10 * devserver::WHOLE;
    join(game);
    EXPECT_EQ(errorOf([&] { table->sendSitRequest(0, {CASH}, rupees(3)); }), "BuyinFailure");
    EXPECT_EQ(errorOf([&] { table->sendSitRequest(0, {CASH}, rupees(11)); }), "InsufficientBalance");
    EXPECT_EQ(errorOf([&] { table->sendSitRequest(2, {CASH}, rupees(4)); }), "CantSitNow");
    ask([&] { table->sendSitRequest(0, {CASH}, rupees(4)); });
    ask([&] { table->sendSitRequest(0, {CASH}, rupees(4)); });
    EXPECT_EQ(server.balance(CASH), 6) << "asking twice pays once";

    runUntilTurn();
    ask([&] { table->sendDropRequest(); });
    // A drop costs one rupee here, so 3 of the 4 are left, too little to stay. The refill of 1
    // brings it back to 4 and the balance to 5.
    EXPECT_EQ(last("seats")["seats"][0]["locked_amount"], json(R"({"Cash_INR": 3})"));
    ask([&] { table->sendRefillRequest(CASH, rupees(1)); });

    runUntilTurn();
    ask([&] { table->sendDropRequest(); });
    runUntilState("wait_for_players");
    // The second drop again leaves 3, and without a refill the player loses the seat. The rest is
    // paid back: 5 + 3 = 8.
    EXPECT_EQ(server.player(), nullptr);
    EXPECT_EQ(server.balance(CASH), 8);
}

TEST_F(Table, DropAndGoOffersAnotherTableAndRefundsTheRest) {
    const devserver::Stakes& game = server.game("strikes", 6);
    const double before = server.balance();
    sitAt(game);
    runUntilTurn();
    // Noted while the person still sits there, to compare with the table offered later.
    const std::string source = std::to_string(server.table()->id());

    ask([&] { table->sendDropRequest(); });
    ask([&] { lobby->sendSearchAndJoinRequest({game.key, source}); });
    ask([&] { table->sendDropAndGoRefundRequest(); });
    const Json offer = last("search_and_join");
    EXPECT_EQ(offer["details"], (Json{{"source_table_id", source}, {"type", "equal"}}));
    EXPECT_NE(core::textAt(offer, "table_id"), source);
    // The refund is the buy-in of 800 less 20 for the drop. Leaving afterwards costs nothing more,
    // so the balance ends 20 lower.
    EXPECT_EQ(last("amount_info")["amount"][CHIPS], 780);

    ask([&] { table->closeGameTable(true); });
    EXPECT_EQ(server.balance(), before - 20);
    openTable(offer);
    EXPECT_EQ(last("seats")["seats"][0]["state"], "reserved");
}

TEST_F(Table, AWatcherSeesComputerPlayersWinButNoHand) {
    // Only computers that really play to win bring about the valid show that is looked for below.
    server.house.computerStyle = ComputerStyle::Sound;
    ask([&] { lobby->sendWatchRequest(server.game("strikes", 6).key); });
    openTable(last("watch"));
    runUntilState("score");

    EXPECT_THAT(server.sent("meld"),
                testing::Contains(testing::Truly([](const Json& meld) { return meld["valid"] == true; })));
    EXPECT_THAT(server.sent("hand"), testing::IsEmpty());
}

} // namespace
} // namespace rummy::test
