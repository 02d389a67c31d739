/*
 * Tests one table's connection against the scripted server: the exact text of its requests, what
 * it passes on to listeners, and how it reconnects, moves and closes. The fixture loads the
 * configuration, registers the table under a key, attaches its listeners and then connects, so a
 * test begins with "7 connected" already heard. Messages, errors and reconnect notices share one
 * list, which lets a test check their order in one comparison.
 */
#include "services/QVGameCommunicationService.h"
#include "services/ServiceTest.h"

namespace rummy::test {
namespace {

using core::Json;
using model::AppHandlerEvent;
using testing::ElementsAre;
using testing::HasSubstr;

class TableConnectionTest : public ServiceTest {
public:
    TableConnectionTest() {
        loadConfig();
        // This entry and the current key must be set before createTable, which finds its table
        // through them; a current key without an entry ends in an exception, as a later test
        // checks.
        appModel.joinedTableData["key"] = {.serverId = "s1", .tableId = "7"};
        appModel.currentTableKey = "key";
        owner.listen(*game, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE, [this](const Json& message) {
            heard.push_back(core::textAt(message, "tableId") + " " + core::textAt(message, "class"));
        });
        owner.listen(*game, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_ERROR,
                     [this](const std::string& error) { heard.push_back(error); });
        owner.listen(*game, AppHandlerEvent::HANDLE_GAMESERVER_RECONNECT,
                     [this] { heard.emplace_back("reconnect"); });
        game->createTable();
        clock.advance();
    }

    std::vector<std::string> heard;
    SocketIoPeer& table = server.table("7");
    platform::Owned<services::QVGameCommunicationService> game =
        platform::makeOwned<services::QVGameCommunicationService>("key");
};

TEST_F(TableConnectionTest, SendsEachRequestByteForByte) {
    const Json amount{{"Cash_INR", 12.5}};
    // Two cards to a group is the shape that a JSON library mistakes for a record.
    const rules::CardGroups groups{{"h2", "h3"}, {"fj", "sa"}};
    // closeGameTable(false) comes in the middle and the later cases still expect packets, so that
    // call has to send "leave" without disconnecting.
    const std::tuple<std::function<void()>, std::string, std::string> cases[] = {
        {[&] { game->sendRefillRequest("Cash_INR", amount); }, "refill",
         R"({"buyin_type":"Cash_INR","amount":{"Cash_INR":12.5}})"},
        {[&] { game->sendRefillRequest("Chips"); }, "refill", R"({"buyin_type":"Chips","amount":null})"},
        {[&] { game->sendSitRequest(2, {"Chips"}); }, "sit",
         R"({"seat_id":2,"buyin_type":["Chips"],"buyin_amount":0})"},
        {[&] {
             game->sendSitRequest(0, {"Cash_INR", "Bonus"}, amount);
         },
         "sit", R"({"seat_id":0,"buyin_type":["Cash_INR","Bonus"],"buyin_amount":{"Cash_INR":12.5}})"},
        {[&] { game->sendHandRequest(); }, "hand", "{}"},
        {[&] { game->closeGameTable(false); }, "leave", R"({"force":false})"},
        {[&] { game->sendPickRequest(model::Pile::Open); }, "pick", R"({"pile":"open"})"},
        {[&] { game->sendPickRequest(model::Pile::Closed); }, "pick", R"({"pile":"closed"})"},
        {[&] { game->sendDiscardRequest("h7"); }, "discard", R"({"card":"h7"})"},
        {[&] { game->sendDropRequest(); }, "drop", "{}"},
        {[&] { game->sendDropAndGoRefundRequest(); }, "refund_amount", "{}"},
        {[&] { game->sendShowRequest("fj"); }, "show", R"({"card":"fj"})"},
        {[&] { game->sendDeckCutRequest(0, true); }, "cut", R"({"card_index":0,"skip":true})"},
        {[&] { game->sendMeldGroupsRequest(groups); }, "meld_groups",
         R"({"meld_groups":[["h2","h3"],["fj","sa"]]})"},
        {[&] { game->sendMeldRequest(groups); }, "meld", R"({"meld_groups":[["h2","h3"],["fj","sa"]]})"},
        {[&] { game->sendMeldRequest(std::nullopt); }, "meld", R"({"meld_groups":null})"},
        {[&] { game->sendSplitAccetance(); }, "split", "{}"},
        {[&] { game->sendRejoinAccetance({"Chips"}); }, "rejoin", R"({"rejoin_type":["Chips"]})"},
    };
    table.clearReceived();
    // This must send nothing: a packet from it would stand beside the first case's refill and fail
    // ElementsAre. sendMeldRequest differs, as it sends null when there are no groups.
    game->sendMeldGroupsRequest(std::nullopt);
    for (const auto& [request, messageClass, data] : cases) {
        request();
        // The whole text is compared, so the order of members counts too: the hand request has to
        // give 4:::{"class":"hand","data":{}}.
        EXPECT_THAT(table.packets(),
                    ElementsAre(R"(4:::{"class":")" + messageClass + R"(","data":)" + data + "}"));
        table.clearReceived();
    }
}

TEST_F(TableConnectionTest, StampsTableMessagesAndComesBackWithTheCurrentSession) {
    // Of these, seats and amount_info have to reach the message listener; error, locked_amount and
    // join are held back.
    for (const char* messageClass : {"seats", "error", "locked_amount", "join", "amount_info"})
        table.send(messageClass);
    table.sendError("Not your turn+12");
    table.drop();
    game->sendDropRequest();
    // Changed before the clock moves on, to prove that the new connection takes the session id of
    // that moment and not the first one.
    session.loginVO.sessionId = "SESSION2";
    clock.advance(1s);
    table.send("turn");

    EXPECT_THAT(heard, ElementsAre("7 connected", "7 seats", "7 amount_info", "Not your turn+12", "reconnect",
                                   "7 connected", "7 turn"));
    EXPECT_THAT(table.path(), HasSubstr("&server_id=s1&session_id=SESSION2&"));
    EXPECT_TRUE(table.received().empty()) << "a move made while disconnected must not be played later";
}

TEST_F(TableConnectionTest, TheLossIsReportedAtOnceThoughTheInternetIsNotFound) {
    network.route("/logs/latency-test.png", Reply::fail());
    table.drop();
    // A full minute with a failing probe must bring neither a second notice nor a connection.
    clock.advance(1min);
    EXPECT_THAT(heard, ElementsAre("7 connected", "reconnect"));

    // The newest route wins, so the probe succeeds from here on and the table must be back within
    // two seconds.
    network.route("/logs/latency-test.png", Reply{"picture"});
    clock.advance(2s);
    EXPECT_THAT(heard, ElementsAre("7 connected", "reconnect", "7 connected"));
}

TEST_F(TableConnectionTest, MovesToANewTournamentTableFromInsideAMessage) {
    appModel.joinedTableData["key"].tableId = "8";
    // The move replaces the connection whose message is still being handled. The first message of
    // table 8 comes through here too, but its class is "connected", so it starts no second move.
    owner.listen(*game, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE, [this](const Json& message) {
        if (message.at("class") == "shutdown")
            game->updateNewTourneyTable();
    });
    table.send("shutdown");
    EXPECT_THAT(heard, ElementsAre("7 connected", "7 shutdown", "8 connected"));
    EXPECT_FALSE(table.isConnected());

    // No table is joined under this key, so the move fails in createTable; closing must still work
    // after that.
    appModel.currentTableKey = "unknown";
    expectException("createTable");
    game->updateNewTourneyTable();
    game->closeGameTable(true);
    EXPECT_FALSE(server.table("8").isConnected());
}

TEST_F(TableConnectionTest, ATableThatClosesOnTheReconnectNoticeStaysClosed) {
    owner.listen(*game, AppHandlerEvent::HANDLE_GAMESERVER_RECONNECT, [this] { game->closeWispSocket(); });
    table.drop();
    clock.advance(1min);
    // The one connection is the fixture's own; a retry within the minute would make it 2.
    EXPECT_EQ(table.connectCount(), 1);
}

} // namespace
} // namespace rummy::test
