#include "model/GameMessageModel.h"
#include "model/events/AppGameEvent.h"
#include "model/events/AppHandlerEvent.h"
#include "model/events/AppServerEvent.h"
#include "model/events/Requests.h"
#include "services/LoginTerm.h"
#include "services/QVCommunicationService.h"
#include "services/QVGameCommunicationService.h"
#include "support/GameTest.h"
#include "support/LoopbackSocketIo.h"
#include "table/controller/QVGameMessageHandler.h"

#include <fmt/format.h>

#include <numeric>

namespace rummy::test {
namespace {

using core::Json;
using model::AppGameEvent;
using model::AppHandlerEvent;
using platform::Seconds;
using testing::ElementsAre;
using testing::ElementsAreArray;

const auto& packet = LoopbackSocketIo::packet;

const std::string TABLE_CONFIG = packet("table_config", json(R"({"id": "77", "config": {
    "type": "101", "maximum_number_of_players": 6, "tournament_id": 2, "buyin_types": ["Chips"],
    "rejoin_types": ["Chips"], "amount_per_point": {"Chips": 1}, "initial_wager_amount": {"Chips": 100},
    "minimum_lock_amount": {"Chips": 80}, "maximum_lock_amount": {"Chips": 800}, "should_allow_drop": true,
    "wait_time_on_maximum_player_join": 5, "initial_player_points": 0, "joker_type": "normal",
    "no_of_packs": 2}})"));
const std::string SEATS = packet("seats", json(R"({"seats": [
    {"id": "asha", "state": "playing", "locked_amount": {"Chips": 400}, "details": {"account_id": 100}},
    {"id": "ravi", "state": "playing", "locked_amount": {"Chips": 400}, "details": {"account_id": 101}}]})"));
const std::string TURN = packet("turn", {{"player_id", "asha"}, {"has_picked_card", false}});

std::string joker(const std::string& card) {
    return packet("joker", {{"open_joker", card}, {"jokers", {card}}});
}

std::string announcement(std::size_t size) {
    return packet("announcement", {{"message", std::string(size, 'a')}});
}

/// One open table as the app has it: its connection and its message store, over the device's real network.
struct Table : platform::Object {
    Table() {
        connection->createTable();
        listen(*connection, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE, [this](const Json& message) {
            heard.push_back(core::textAt(message, "class"));
            sizes.push_back(core::writeJson(message).size());
        });
        listen(*connection, AppHandlerEvent::HANDLE_GAMESERVER_RECONNECT,
               [this] { lossHeardAt = platform::Clock::current().elapsed(); });
    }

    int connects() const { return static_cast<int>(std::ranges::count(heard, "connected")); }

    bool hasHeard(std::string_view messageClass, std::size_t times = 1) const {
        return std::ranges::count(heard, messageClass) >= static_cast<std::ptrdiff_t>(times);
    }

    platform::Owned<services::QVGameCommunicationService> connection =
        platform::makeOwned<services::QVGameCommunicationService>("key");
    model::GameMessageModel model;
    model::RummyGameVO& game = model.game();
    table::QVGameMessageHandler store{*connection, model.rummyRoundVO};
    /// What reaches the store, in order, and the size of each as the store received it.
    std::vector<std::string> heard;
    std::vector<std::size_t> sizes;
    std::optional<Seconds> lossHeardAt;
};

/// The client's own sockets and HTTP, under a real event loop, against a server on loopback that
/// misbehaves as busy servers and bad networks do. The client's timers still run on the test's clock.
class OverLoopback : public GameTest {
public:
    OverLoopback() {
        useRealNetwork(server.clientOptions());
        core::GameProps::ASSET_PATH = (packageDirectory() / "fenwa/").string();
        core::GameProps::LANGUAGE_PATH = core::GameProps::ASSET_PATH + "lang/eng/";
        lobby.loadConfig();
        clock.advance();
        model::QVAppModel::setAlias("asha");
        appModel.joinedTableData["key"] = {.serverId = "s1", .tableId = "77"};
        appModel.currentTableKey = "key";
    }

    /// Lets the real events happen, and the clock move on by `pace` at each turn, until the condition holds.
    void waitFor(const std::function<bool()>& condition, Seconds pace = 0s) {
        ASSERT_TRUE(waitForRealEvents([&] {
            clock.advance(pace);
            return condition();
        })) << "the store has heard "
            << testing::PrintToString(table->heard);
    }

    void open() {
        table = platform::makeOwned<Table>();
        waitFor([this] { return table->hasHeard("connected"); });
    }

    int linesWith(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            logLines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    LoopbackSocketIo server;
    services::QVCommunicationService lobby;
    platform::Owned<Table> table;
};

TEST_F(OverLoopback, TheStoreHearsTheConnectFirstAndAllInOrderHoweverTheWritesAreCut) {
    // The state of the table comes right behind the connect packet, as it does from a busy server.
    server.greeting = {TABLE_CONFIG, joker("h7"), announcement(5000), SEATS, TURN};
    for (const Writes writes : {Writes::Apart, Writes::Joined, Writes::Split, Writes::ByteByByte}) {
        server.writes = writes;
        open();
        waitFor([this] { return table->hasHeard("turn"); });
        EXPECT_THAT(table->heard,
                    ElementsAre("connected", "table_config", "joker", "announcement", "seats", "turn"))
            << static_cast<int>(writes);
        EXPECT_EQ(table->game.jokerVO.jokerCard.text(), "h7") << "the wild cards keep their badge";
        EXPECT_EQ(table->game.turnVO.playerId, "asha") << "the turn is not held back";
    }
}

TEST_F(OverLoopback, AMebibyteFrameArrivesWholeAndOneOverTheLimitIsOneFailure) {
    server.greeting = {TABLE_CONFIG};
    open();
    server.send({announcement(1 << 20), TURN});
    waitFor([this] { return table->hasHeard("turn"); });
    EXPECT_GT(table->sizes.at(2), std::size_t{1} << 20);

    server.send({announcement(20 << 20), TURN});
    waitFor([this] { return table->hasHeard("connected", 2); }, 100ms);
    EXPECT_THAT(table->heard, ElementsAre("connected", "table_config", "announcement", "turn", "connected",
                                          "table_config"));
    EXPECT_EQ(linesWith("WebSocket onError == frame is too long"), 1);
    EXPECT_EQ(linesWith("Attempting for reconnection"), 1);
    EXPECT_EQ(server.sockets(), 2);
    EXPECT_LE(std::ranges::count(server.webRequests(), "/logs/log.php"), 1);
}

TEST_F(OverLoopback, AConnectionClosedInTheMiddleOfAFrameComesBackWithoutIt) {
    open();
    server.sendBytes(std::string(1, '\0') + TURN.substr(0, 20));
    server.close();
    waitFor([this] { return table->hasHeard("connected", 2); }, 100ms);
    server.send({TURN});
    waitFor([this] { return table->hasHeard("turn"); });
    EXPECT_THAT(table->heard, ElementsAre("connected", "connected", "turn"));
}

TEST_F(OverLoopback, AServerThatStopsAnsweringIsLeftWithinTheEchoLimitsAndTheGameIsReplayedInOrder) {
    server.greeting = {TABLE_CONFIG, joker("h7"), TURN};
    open();
    waitFor([this] { return table->hasHeard("turn"); });

    // The last traffic is an echo's answer, which comes at most 4 s from now.
    server.stall();
    const Seconds stalledAt = clock.elapsed();
    // A server that comes back may send the game before the table's configuration.
    server.greeting = {joker("s9"), packet("hand", {{"hand", {"h2", "s9", "c4"}}}), TURN, TABLE_CONFIG};
    std::vector<std::string> announced;
    owner.listen(table->store, AppGameEvent::HANDLE_GAME_SOCKET_MESSAGE,
                 [&](const std::string& messageClass) { announced.push_back(messageClass); });
    waitFor([this] { return table->lossHeardAt.has_value(); }, 100ms);
    // Given up 16 to 18 s after the last traffic, and told to the table before the internet is probed.
    EXPECT_GE(*table->lossHeardAt - stalledAt, 16s);
    EXPECT_LE(*table->lossHeardAt - stalledAt, 22s);
    EXPECT_EQ(std::ranges::count(server.webRequests(), "/logs/latency-test.png"), 0);

    waitFor([this] { return table->hasHeard("table_config", 2); }, 100ms);
    EXPECT_THAT(announced, ElementsAre("connected", "joker", "hand", "turn", "table_config"));
    EXPECT_EQ(table->game.jokerVO.jokerCard.text(), "s9");
    EXPECT_EQ(table->game.handVO.cards, rules::fromHandText("h2,s9,c4"));
    EXPECT_EQ(table->game.turnVO.playerId, "asha");
}

TEST_F(OverLoopback, ARefusingServerIsTriedLessAndLessOftenAndTheTableComesBackOnceItAccepts) {
    open();
    server.isRefusingSockets = true;
    server.close();
    std::vector<std::ptrdiff_t> attempts;
    std::vector<std::ptrdiff_t> probes;
    std::vector<std::ptrdiff_t> uploads;
    const auto count = [this](std::string_view path) {
        return std::ranges::count(server.webRequests(), path);
    };
    for (int minute = 0; minute < 5; ++minute) {
        const auto [attemptsBefore, probesBefore, uploadsBefore] =
            std::tuple(count("/socket.io/1/"), count("/logs/latency-test.png"), count("/logs/log.php"));
        const Seconds end = clock.elapsed() + 1min;
        waitFor([&] { return clock.elapsed() >= end; }, 100ms);
        attempts.push_back(count("/socket.io/1/") - attemptsBefore);
        probes.push_back(count("/logs/latency-test.png") - probesBefore);
        uploads.push_back(count("/logs/log.php") - uploadsBefore);
    }
    RecordProperty("attempts a minute", testing::PrintToString(attempts));
    RecordProperty("probes a minute", testing::PrintToString(probes));
    RecordProperty("log uploads a minute", testing::PrintToString(uploads));
    EXPECT_LE(attempts[0], 11);
    // Later attempts come 21 to 30 s apart, and a little more on a busy machine: a minute may hold one of
    // them when two long waits meet, but four minutes hold seven at the least.
    const auto total = [](const std::vector<std::ptrdiff_t>& counts, std::size_t from = 0) {
        return std::accumulate(counts.begin() + static_cast<std::ptrdiff_t>(from), counts.end(),
                               std::ptrdiff_t{0});
    };
    EXPECT_GE(total(attempts, 1), 7);
    for (int minute = 1; minute < 5; ++minute) {
        EXPECT_GE(attempts[minute], 1);
        EXPECT_LE(attempts[minute], 3);
        EXPECT_LE(uploads[minute], 3);
    }
    // A probe goes before each attempt, and may fall in the minute before it.
    EXPECT_LE(std::abs(total(probes) - total(attempts)), 1);
    for (int minute = 0; minute < 5; ++minute)
        EXPECT_LE(std::abs(probes[minute] - attempts[minute]), 1) << "minute " << minute;
    EXPECT_EQ(server.sockets(), 1) << "no socket while the discovery is refused";

    server.isRefusingSockets = false;
    const Seconds since = clock.elapsed();
    waitFor([this] { return table->hasHeard("connected", 2); }, 100ms);
    RecordProperty("back after", testing::PrintToString((clock.elapsed() - since).count()));
    // The longest wait, the connection check's next tick (every 2 s), then the probe, the discovery and the
    // handshake. Here the clock moves on by a step at every turn of the event loop, also while bytes cross,
    // so a busy machine adds seconds: the exact bound is held against the fake network, where time is the
    // test's.
    EXPECT_LE(clock.elapsed() - since, 40s);
}

/// Gateways, rate limiters and servers under load answer the forms with statuses and JSON of their own, some
/// of which look like the site's answers.
TEST_F(OverLoopback, AFormAnswerWithAnErrorStatusIsTheSitesOnlyWithTheFormsOwnError) {
    std::map<std::string, Json> replies;
    int loginErrors = 0;
    owner.listen(lobby, AppHandlerEvent::HANDLE_SERVER_MESSAGES, [&](const Json& reply) {
        if (core::textAt(reply, "messageName") != "Players")
            replies[core::textAt(reply, "messageName")] = reply;
    });
    owner.listen(lobby, model::AppServerEvent::HANDLE_LOGIN_ERROR, [&] { ++loginErrors; });
    const auto post = [&](const LoopbackSocketIo::WebAnswer& answer) {
        server.webAnswers["/account/login"] = server.webAnswers["/account/register"] = answer;
        replies.clear();
        loginErrors = 0;
        lobby.requestLogin("asha", "secret");
        lobby.sendRegisterRequest({.username = "asha", .email = "asha@example.in", .password = "secret"});
        // One outcome for each form.
        ASSERT_TRUE(waitForRealEvents([&] { return replies.size() + loginErrors == 2; }));
    };

    const Json refusal{
        {"error", true}, {"error_code", "too_many_attempts"}, {"error_msg", "Try again later"}};
    const char* notTheSites[] = {R"({"message":"Internal server error"})",
                                 R"({"account_id":7,"username":"asha","session_id":"S1"})",
                                 R"({"error":"Too Many Requests"})", "<html>Service Unavailable</html>"};
    for (const int status : {429, 502, 503}) {
        for (const char* body : notTheSites) {
            SCOPED_TRACE(fmt::format("{} {}", status, body));
            post({status, body});
            EXPECT_EQ(loginErrors, 1) << "the login's outcome for a site out of reach";
            EXPECT_THAT(replies, ElementsAre(testing::Pair("registration", json(R"({"error":"error",
                "error_code":"error","messageName":"registration"})"))));
        }
        SCOPED_TRACE(status);
        post({status, refusal.dump()});
        EXPECT_EQ(loginErrors, 0);
        for (const char* name : {"Login", "registration"})
            EXPECT_EQ(core::textAt(replies[name], "error_code"), "too_many_attempts") << name;
    }
}

TEST_F(OverLoopback, AServerThatResetsEachConnectionAMomentLaterIsTriedLessAndLessOften) {
    open();
    server.resetsSocketsAfter = 200ms;
    server.close();
    std::vector<std::ptrdiff_t> attempts;
    const int socketsBefore = server.sockets();
    for (int minute = 0; minute < 3; ++minute) {
        const auto before = std::ranges::count(server.webRequests(), "/socket.io/1/");
        const Seconds end = clock.elapsed() + 1min;
        waitFor([&] { return clock.elapsed() >= end; }, 100ms);
        attempts.push_back(std::ranges::count(server.webRequests(), "/socket.io/1/") - before);
    }
    RecordProperty("attempts a minute", testing::PrintToString(attempts));
    EXPECT_GE(table->connects(), 4) << "the server does take the connections";
    EXPECT_LE(attempts[0], 11);
    for (int minute = 1; minute < 3; ++minute)
        EXPECT_LE(attempts[minute], 3) << "minute " << minute;
    // The last may still be on its way.
    EXPECT_GE(server.sockets() - socketsBefore, std::accumulate(attempts.begin(), attempts.end(), 0) - 1)
        << "each attempt is taken";

    // A connection that holds starts the count again: its loss is followed by the first pace.
    server.resetsSocketsAfter.reset();
    waitFor([this, connects = table->connects()] { return table->connects() > connects; }, 100ms);
    const Seconds heldFrom = clock.elapsed();
    waitFor([&] { return clock.elapsed() >= heldFrom + 15s; }, 100ms);
    const int connects = table->connects();
    const Seconds lostAt = clock.elapsed();
    server.close();
    waitFor([&] { return table->connects() > connects; }, 100ms);
    // Where the count went on, the wait would be 21 s at the least.
    EXPECT_LE(clock.elapsed() - lostAt, 10s);
}

/// A lobby server answers an account's session late: after that player has logged out, and another in.
TEST_F(OverLoopback, NothingThatOneLoginsLobbyConnectionHearsReachesTheNext) {
    std::vector<std::string> heard;
    owner.listen(lobby, AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE, [&](const Json& message) {
        heard.push_back(core::textAt(core::member(message, "data"), "favorites"));
    });
    const auto logIn = [&](const std::string& session) {
        services::LoginTerm::begin();
        appModel.isValidSession = true;
        appModel.sessionId = session;
        const auto told = std::ranges::count(server.receivedClasses(), "session_id");
        lobby.createLobbySocket();
        ASSERT_TRUE(waitForRealEvents(
            [&] { return std::ranges::count(server.receivedClasses(), "session_id") > told; }));
    };
    logIn("SESSION-A");
    const int first = server.latestSocket();
    // A's session ends.
    services::LoginTerm::begin();
    appModel.isValidSession = false;
    logIn("SESSION-B");

    server.sendOn(first, {packet("favorites", {{"favorites", "A's"}})});
    server.send({packet("favorites", {{"favorites", "B's"}})});
    ASSERT_TRUE(waitForRealEvents([&] { return !heard.empty(); }));
    // Whatever was still on its way from the first has had time to arrive.
    server.send({packet("favorites", {{"favorites", "B's again"}})});
    ASSERT_TRUE(waitForRealEvents([&] { return heard.size() >= 2; }));
    EXPECT_THAT(heard, ElementsAre("B's", "B's again"));
    EXPECT_EQ(server.sockets(), 2) << "each login has a connection of its own";
}

TEST_F(OverLoopback, AfterAReconnectTheRecordIsTheServersInWhateverOrderItsMessagesCome) {
    const std::vector<std::pair<std::string, std::string>> game{
        {"seats", SEATS},
        {"state", packet("state", {{"state", "play"}, {"remaining_time", 25}})},
        {"game_id", packet("game_id", {{"game_id", 2}})},
        {"hand", packet("hand", {{"hand", {"h2", "s9", "c4"}}})},
        {"joker", joker("s9")},
        {"open_card", packet("open_card", {{"open_card", "h5"}})},
        {"turn", TURN},
        {"discard", packet("discard", {{"player_id", "ravi"}, {"card", "h5"}})}};
    server.writes = Writes::Split;
    for (const auto& [moved, movedPacket] : game) {
        for (const bool isMovedFirst : {true, false}) {
            for (const bool areSeatsFirst : {true, false}) {
                SCOPED_TRACE(fmt::format("{} {}, seats {}", moved, isMovedFirst, areSeatsFirst));
                std::vector<std::string> first;
                std::vector<std::string> last;
                for (const auto& [messageClass, data] : game) {
                    const bool isFirst = messageClass == "seats" ? areSeatsFirst
                                         : messageClass == moved ? isMovedFirst
                                                                 : !isMovedFirst;
                    (isFirst ? first : last).push_back(data);
                }
                server.greeting = {TABLE_CONFIG};
                open();
                server.greeting = first;
                server.greeting.push_back(TABLE_CONFIG);
                server.greeting.insert(server.greeting.end(), last.begin(), last.end());
                // Told once more, the configuration changes nothing of the game.
                server.greeting.push_back(TABLE_CONFIG);
                server.close();
                waitFor([this] { return table->hasHeard("table_config", 3); }, 100ms);

                const auto& record = table->game;
                EXPECT_EQ(record.handVO.cards, rules::fromHandText("h2,s9,c4"));
                EXPECT_EQ(record.jokerVO.jokerCard.text(), "s9");
                EXPECT_EQ(record.openCard.card, rules::CardId("h5"));
                EXPECT_EQ(record.turnVO.playerId, "asha");
                EXPECT_EQ(record.stateVO.state, "play");
                EXPECT_TRUE(record.gameInfoVO.isPlayerActive) << "the seats hold, whatever came after them";

                const auto classes = server.receivedClasses().size();
                table->connection->sendPickRequest(model::Pile::Closed);
                table->connection->sendDiscardRequest(rules::CardId("c4"));
                waitFor([&] { return server.receivedClasses().size() >= classes + 2; }, 100ms);
                EXPECT_THAT(std::vector(server.receivedClasses().end() - 2, server.receivedClasses().end()),
                            ElementsAre("pick", "discard"));
                table.reset();
            }
        }
    }
}

} // namespace
} // namespace rummy::test
