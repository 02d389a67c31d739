/*
 * Runs the client's socket connection against a scripted server and a simulated clock, so that
 * each event can be checked to the second. A connection first asks over HTTP for a session, then
 * opens a web socket, and from there exchanges echoes, heartbeats and messages. When it is lost or
 * falls silent it probes for the internet and raises a reconnect notice, upon which its owner has
 * to start it again. The cases cover addresses, packets, timeouts, retry pace, closing at awkward
 * moments and damaged input.
 */
#include "transport/ServerSocketIO.h"
#include "support/GameTest.h"
#include "support/Mutator.h"
#include "support/SocketIoServer.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using namespace transport;
using namespace std::string_literals;
using core::Global;
using core::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Gives no scheme, table or server; the addresses then use https, table_id=0 and an empty
// server_id.
const Endpoint LOBBY{.serverAddress = "game.test/socket.io/1/", .target = "lobby"};
// The second field travels as session_id. Its odd value makes it easy to check that it does not
// appear in the log.
const Endpoint TABLE{"game.test/socket.io/1/", "SECRET", "table", "s1", "7"};
const std::string PROBE = "/logs/latency-test.png?ver=";

/// An owner that starts again on `RECONNECT`, as the real ones do, and notes each change of state with its
/// time.
struct Client : platform::Object {
    explicit Client(const Endpoint& endpoint) {
        const std::pair<ServerEvent::Notice, std::string> notices[] = {
            {ServerEvent::CONNECT, "connect"},
            {ServerEvent::CLOSE, "close"},
            {ServerEvent::CONNECT_ERROR, "error"},
            {ServerEvent::DISCONNECT, "disconnect"}};
        // The handlers outlive the loop, so each takes its own copy of the name.
        for (const auto& [event, name] : notices)
            listen(*connection, event, [this, name = name](const Json& notice) {
                // The disconnectFor number is appended when there is one, which gives entries such
                // as "disconnect1" for a lost line and "disconnect3" for a silent one.
                note(name + core::textAt(notice, "disconnectFor"));
            });
        // The connection does not restart by itself. The endpoint is captured by value, as the
        // constructor's argument may be gone by the time of a reconnect.
        listen(*connection, ServerEvent::RECONNECT, [this, endpoint] {
            note("reconnect");
            connection->init(endpoint);
        });
        // Comes after the listeners so that no early notice is missed.
        connection->init(endpoint);
    }

    void note(const std::string& what) {
        timeline.push_back(fmt::format("{} {}", platform::Clock::current().elapsed().count(), what));
    }

    std::vector<std::string> timeline;
    // Declared after the timeline and therefore destroyed before it, as its notices write there.
    platform::Owned<ServerSocketIO> connection = platform::makeOwned<ServerSocketIO>();
};

class ConnectionTest : public GameTest {
public:
    // The globals outlive a single test, among them the flag that a silent connection sets.
    ConnectionTest() { Global::setDefaultVars(); }

    void hear(const Client& client, std::initializer_list<const char*> classes) {
        for (const char* messageClass : classes)
            owner.listen(*client.connection, ServerEvent::Message{messageClass},
                         [this](const Json& message) { messages.push_back(message); });
    }

    /// The times that the client has written into its echoes.
    static std::vector<double> echoes(const SocketIoPeer& peer) {
        std::vector<double> times;
        for (const std::string& packet : peer.packets())
            if (packet.starts_with(R"(4:::{"class":"echo")"))
                times.push_back(json(packet.substr(4)).at("data").at("message"));
        return times;
    }

    /// The last traffic comes half a second after the connect.
    void fallSilent(SocketIoPeer& peer, const std::string& lastBytes = "\0"
                                                                       "2::\xFF"s) {
        clock.advance(500ms);
        // Raw bytes bring their own frame: a zero byte opens it and 0xFF closes it. The s suffix
        // keeps that leading zero, at which a C string would end, and the split literal keeps "\0"
        // and "2" from being read as one octal escape.
        peer.sendBytes(lastBytes);
        peer.stall();
    }

    SocketIoServer server{network, clock};
    SocketIoPeer& table = server.table("7");
    std::vector<Json> messages;
};

TEST_F(ConnectionTest, BuildsTheAddressesAndEscapesOnlyWhatWouldBreakThem) {
    const Client lobby(LOBBY);
    // Has a scheme and a port of its own, along with characters that would break a query.
    const Client odd({"https://game.test:8443/socket.io/1/", "a=b+c d\r\n", "table", "s&#/é", "7"});
    clock.advance();

    const auto discoveries = network.requestsTo("/socket.io/");
    ASSERT_EQ(discoveries.size(), 2U);
    EXPECT_EQ(discoveries[0].method, platform::HttpRequest::Method::Post);
    EXPECT_EQ(discoveries[0].body, "");
    EXPECT_THAT(
        discoveries[0].url,
        MatchesRegex(
            R"(https://game.test/socket.io/1/\?time=1700000000000&target=lobby&server_id=&uid=[0-9]+&)"));
    // The é becomes two escapes, %C3%A9, because it is escaped by its UTF-8 bytes.
    EXPECT_THAT(discoveries[1].url,
                MatchesRegex("https://game.test:8443/socket.io/1/.*&server_id=s%26%23%2F%C3%A9&uid=[0-9]+&"));
    EXPECT_THAT(
        server.lobby().path(),
        MatchesRegex(R"(/socket.io/1/websocket/4711\?table_id=0&target=lobby&session_id=&uid=[0-9]+)"));
    // In the session id "=" and "+" stay as they are, while the space and the line end become %20
    // and %0D%0A.
    EXPECT_THAT(
        table.path(),
        MatchesRegex(
            R"(.*\?table_id=7&target=table&server_id=s%26%23%2F%C3%A9&session_id=a=b\+c%20d%0D%0A&uid=[0-9]+)"));
}

TEST_F(ConnectionTest, AFailedDiscoveryIsAConnectErrorAndIsTriedAgain) {
    // A lost call, a good body with status 503, a page that is no handshake, a heartbeat of zero,
    // an empty heartbeat and an empty session id all count as failures.
    for (const Reply& reply :
         {Reply::fail(), Reply{"1:60:60:websocket", 503}, Reply{"<html>"}, Reply{"1:0:60:websocket"},
          Reply{"1::60:websocket"}, Reply{":60:60:websocket"}}) {
        network.route("/socket.io/", reply);
        const Client client(TABLE);
        clock.advance(1s);
        // Matches the name only, since the clock runs on from one reply to the next.
        const auto event = [](const std::string& name) { return testing::EndsWith(" " + name); };
        EXPECT_THAT(client.timeline, ElementsAre(event("error"), event("disconnect1"), event("reconnect"),
                                                 event("error"), event("disconnect1")))
            << reply.body;
    }
    // Without a valid session the web socket is not even tried.
    EXPECT_THAT(network.connections(), IsEmpty());
}

TEST_F(ConnectionTest, GivesUpOnAServerThatNeverSaysConnect) {
    // The socket opens but the connect packet never follows, so the client has to end the wait by
    // itself after 20 s.
    network.onConnection = [](FakeConnection& connection) { connection.accept(); };
    const Client client(TABLE);
    clock.advance(20s);
    EXPECT_THAT(client.timeline, ElementsAre("20 error", "20 disconnect1"));
    EXPECT_FALSE(network.connections().front()->isOpen());
}

TEST_F(ConnectionTest, AHealthyLineCarriesEchoesAndHeartbeatsAtTheirPeriods) {
    network.route("/socket.io/", Reply{"4711:16:60:websocket"});
    const Client client(TABLE);
    client.connection->send("early", {});
    clock.advance(8250ms);
    // A second connect packet makes the client echo at once and start the echo period anew: the
    // next echo is due at 12.25 s, so none appears by 12 s. The heartbeats go on as before.
    table.sendPacket("1::");
    clock.advance(3750ms);

    const auto echo = [](const char* time) {
        return fmt::format(R"(4:::{{"class":"echo","data":{{"message":{}}}}})", time);
    };
    EXPECT_THAT(table.packets(),
                ElementsAre(echo("0"), "2::", echo("4"), "2::", echo("8"), echo("8.25"), "2::"));
    EXPECT_TRUE(hasLogged("[TID 7] - Sent >> [[early]]"));
    clock.advance(10min);
    EXPECT_THAT(client.timeline, ElementsAre("0 connect", "8.25 connect"));
}

TEST_F(ConnectionTest, RaisesEachMessageUnderItsClassAndKeepsTheConnectionThroughTheRest) {
    const Client client(TABLE);
    // Listening for echo as well shows that the connection keeps echoes to itself.
    hear(client, {"turn", "unheard_of", "echo", ""});
    std::vector<std::string> errors;
    owner.listen(*client.connection, ServerEvent::SOCKETERROR,
                 [&](const std::string& text) { errors.push_back(text); });

    // Just three of these become messages: the turn, whose text contains colons, the one with id
    // and endpoint in its header, and the one wrapped as an event. The 7 packet becomes an error
    // text; broken JSON, a missing class and other packet types are passed over.
    for (const char* packet :
         {R"(4:::{"class":"turn","data":{"at":"1:2:3"},"more":1})", R"(4:9:/x:{"class":"unheard_of"})",
          R"(5:::{"name":"message","args":{"class":"turn"}})", R"(4:::{"class":"echo"})", R"(4:::{"data":1})",
          R"(4:::{"class":"turn")", R"(4:::{"class":"server_obj_reconnect"})", "3:::turn", "", "6:::1",
          "8::", "7:::Not your turn+12"})
        table.sendPacket(packet);

    EXPECT_THAT(messages, ElementsAre(json(R"({"class":"turn","data":{"at":"1:2:3"},"more":1})"),
                                      json(R"({"class":"unheard_of"})"), json(R"({"class":"turn"})")));
    EXPECT_THAT(errors, ElementsAre("Not your turn+12"));
    EXPECT_THAT(client.timeline, ElementsAre("0 connect"));
}

TEST_F(ConnectionTest, TableKeysArriveAsExactTextInAnyLayout) {
    const Client client(LOBBY);
    hear(client, {"join", "watch", "search_and_join", "active_tables"});
    // Keys this large lose digits when read as floating point, and 18446744073709551615 does not
    // fit a signed 64-bit number either, so they are handed on as text. Other numbers, keys that
    // are text or null already, and list entries that are no objects stay unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"class": "join", "data": {"table_id": 5, "key": 9223372036854775807}})",
         R"({"table_id":5,"key":"9223372036854775807"})"},
        {R"({"data":{"key":-8524239160141786329,"a":{}},"class":"watch"})",
         R"({"key":"-8524239160141786329","a":{}})"},
        {R"({"class":"search_and_join","data":{"key" :  18446744073709551615}})",
         R"({"key":"18446744073709551615"})"},
        {R"({"class":"active_tables","data":{"active_tables":[{"key":"12"},{"key":3216336337881145873},7]}})",
         R"({"active_tables":[{"key":"12"},{"key":"3216336337881145873"},7]})"},
        {R"({"class":"join","data":{"key":null}})", R"({"key":null})"},
    };
    for (const auto& [message, data] : cases) {
        messages.clear();
        server.lobby().sendPacket("4:::" + message);
        ASSERT_EQ(messages.size(), 1U) << message;
        EXPECT_EQ(messages[0].at("data").dump(), data);
    }
}

TEST_F(ConnectionTest, ASilentTableResendsGivesUpProbesAndComesBack) {
    const Client client(TABLE);
    fallSilent(table);
    network.isOnline = false;
    clock.advance(22s);
    // The echoes go out every 4 s until the client gives up at 18 s; the one due at 16 s is no
    // longer sent.
    EXPECT_THAT(echoes(table), ElementsAre(0, 4, 8, 12));
    EXPECT_EQ(network.requestsTo(PROBE).size(), 2U);
    EXPECT_TRUE(Global::isNoEchoReconnecting);
    EXPECT_TRUE(
        hasLogged("NO-ECHO in table :: LastMsg = NA:: :: ConType = WispSocketfrom 7_1 :: lastHB = 0.50\n"));

    // Two probes failed while offline. The third finds the internet at 23 s, which is 5 s after
    // the loss at 18 s, and the connection follows in the same second.
    network.isOnline = true;
    clock.advance(10s);
    EXPECT_THAT(client.timeline, ElementsAre("0 connect", "18 disconnect3", "23 reconnect", "23 connect"));
    EXPECT_EQ(network.requestsTo(PROBE).size(), 3U);
    EXPECT_FALSE(Global::isNoEchoReconnecting);
    EXPECT_TRUE(hasLogged("Internet Found after 5.00 seconds"));
    EXPECT_FALSE(hasLogged("SECRET"));
}

/// Each player's client comes back on its own, so that a server that turns all of them away is not held down.
TEST_F(ConnectionTest, ARefusingServerIsTriedAtOnceAFewTimesThenLessAndLessOften) {
    for (const Reply& refusal : {Reply{"<html>502 Bad Gateway</html>", 502}, Reply::fail()}) {
        network.clearRequests();
        network.route("/socket.io/", refusal);
        Client client(TABLE);
        std::vector<std::size_t> attempts;
        std::vector<std::size_t> probes;
        for (int minute = 0; minute < 5; ++minute) {
            // Cleared every minute, so each entry counts the requests of its own minute.
            network.clearRequests();
            clock.advance(1min);
            attempts.push_back(network.requestsTo("/socket.io/").size());
            probes.push_back(network.requestsTo(PROBE).size());
        }
        EXPECT_GE(attempts[0], 9U) << "the first five keep the pace of a second";
        EXPECT_LE(attempts[0], 11U);
        for (int minute = 1; minute < 5; ++minute) {
            EXPECT_GE(attempts[minute], 2U);
            EXPECT_LE(attempts[minute], 3U) << "at most one every 30 s, and at least one every 21 s";
        }
        EXPECT_EQ(probes, attempts) << "one probe, which finds the internet, before each attempt";

        // The server takes connections again: the seat comes back within the longest wait.
        network.route("/socket.io/", Reply{"4711:60:60:websocket"});
        const platform::Seconds since = clock.elapsed();
        // Moves in steps of 100 ms, which is why the limit below is 30.1 s: the longest wait of 30
        // s plus one step.
        while (!table.isConnected() && clock.elapsed() - since < 31s)
            clock.advance(100ms);
        EXPECT_TRUE(table.isConnected());
        EXPECT_LE(clock.elapsed() - since, 30.1s);

        // After a connection that has held, the next loss starts at the first pace again.
        clock.advance(12s);
        client.timeline.clear();
        network.clearRequests();
        table.drop();
        clock.advance(1s);
        EXPECT_THAT(client.timeline,
                    ElementsAre(testing::EndsWith("close"), testing::EndsWith("disconnect1"),
                                testing::EndsWith("reconnect"), testing::EndsWith("connect")));
    }
}

/// A worker that crashes behind a balancer: every connection is taken, and reset a moment later.
TEST_F(ConnectionTest, AConnectionThatDoesNotHoldCountsAsAFailedAttempt) {
    const Client client(TABLE);
    std::vector<std::size_t> attempts;
    for (int minute = 0; minute < 3; ++minute) {
        network.clearRequests();
        for (const platform::Seconds end = clock.elapsed() + 1min; clock.elapsed() < end;) {
            clock.advance(200ms);
            // Dropped at the next step of 200 ms after each connect. If the connect alone reset
            // the pace, the client would return about once a second without end.
            if (table.isConnected())
                table.drop();
        }
        attempts.push_back(network.requestsTo("/socket.io/").size());
    }
    RecordProperty("attempts a minute", testing::PrintToString(attempts));
    EXPECT_LE(attempts[0], 11U);
    EXPECT_LE(attempts[1], 3U);
    EXPECT_LE(attempts[2], 3U);
    EXPECT_GE(attempts[2], 2U);
}

TEST_F(ConnectionTest, ASilentLobbyWaitsLonger) {
    const Client client(LOBBY);
    fallSilent(server.lobby());
    clock.advance(2min);
    // The lobby gives up at 38 s, where a table with the same last traffic does so at 18 s.
    EXPECT_THAT(client.timeline, ElementsAre("0 connect", "38 disconnect3", "39 reconnect", "39 connect"));
}

TEST_F(ConnectionTest, TheLobbyWaitsLongerStillInTheMiddleOfAFrame) {
    const Client client(LOBBY);
    // A zero byte opens the frame and no 0xFF closes it, so the client is left waiting for the
    // rest of a message. That grants it 30 s more, 68 instead of 38.
    fallSilent(server.lobby(), "\0"
                               "4:::{"s);
    clock.advance(2min);
    EXPECT_THAT(client.timeline, ElementsAre("0 connect", "68 disconnect3", "69 reconnect", "69 connect"));
}

TEST_F(ConnectionTest, AnyBytesCountAsTraffic) {
    // Without answers to the echoes, the single bytes below are the only traffic.
    table.answersEchoes = false;
    const Client client(TABLE);
    table.sendBytes("\0"
                    "4:::"s);
    for (int drip = 0; drip < 10; ++drip) {
        // Shorter than the silence a table tolerates, so ten drips hold an unfinished message open
        // for 150 s.
        clock.advance(15s);
        table.sendBytes(" ");
    }
    EXPECT_THAT(client.timeline, ElementsAre("0 connect"));
}

TEST_F(ConnectionTest, OnlyOneConnectionGivesUpAtATime) {
    const Client first(TABLE);
    const Client lobby(LOBBY);
    fallSilent(table);
    server.lobby().stall();
    // Keeps the table from coming back, so it is still reconnecting when the lobby's own limit
    // passes at about 38 s.
    network.isOnline = false;
    clock.advance(60s);
    EXPECT_THAT(lobby.timeline, ElementsAre("0 connect"));
    // The lobby is still echoing at 60 s although it has long been silent.
    EXPECT_EQ(echoes(server.lobby()).back(), 60);

    // Closing the first connection lets the next one give up, which happens at the lobby's next
    // check at 62 s.
    first.connection->closeSocket();
    clock.advance(2s);
    EXPECT_THAT(lobby.timeline, ElementsAre("0 connect", "62 disconnect3"));
}

TEST_F(ConnectionTest, EveryKindOfLossIsReportedAtOnce) {
    const Client client(TABLE);
    table.drop();
    clock.advance(1s);
    // The newest connection is the one that was opened after the first loss.
    network.connections().back()->fail();
    clock.advance(1s);
    // A disconnect packet from the server is noted as "disconnect" rather than "close", yet leads
    // to the same retry.
    table.sendPacket("0::");
    EXPECT_THAT(client.timeline,
                ElementsAre("0 connect", "0 close", "0 disconnect1", "1 reconnect", "1 connect", "1 close",
                            "1 disconnect1", "2 reconnect", "2 connect", "2 disconnect", "2 disconnect1"));
    EXPECT_FALSE(hasLogged("SECRET"));
}

TEST_F(ConnectionTest, ClosingEndsEverythingAtAnyStage) {
    using Stage = std::function<void(Client&)>;
    const auto closeOn = [this](const ServerEvent::Notice& event) -> Stage {
        return [this, event](Client& client) {
            // Destroys the connection inside its own notice, so the code that raised it must not
            // touch the object afterwards.
            owner.listen(*client.connection, event, [&client] { client.connection.reset(); });
            clock.advance();
            if (table.isConnected())
                table.drop();
        };
    };
    const Stage whileDiscovering = [](Client& client) { client.connection->closeSocket(); };
    const Stage whileProbing = [this](Client& client) {
        // With the probe unanswered, closing has to cancel a request that is still under way. The
        // route stays in place, which is why this stage comes last in the list below.
        network.route(PROBE, Reply::stall());
        table.drop();
        clock.advance(5s);
        client.connection->closeSocket();
    };
    for (const Stage& close : {whileDiscovering, closeOn(ServerEvent::CONNECT), closeOn(ServerEvent::CLOSE),
                               closeOn(ServerEvent::DISCONNECT), whileProbing}) {
        Client client(TABLE);
        close(client);
        // Whatever was noted up to the close is fine; from here on nothing may follow.
        client.timeline.clear();
        clock.advance();
        // The log's own upload may wait for its gap.
        EXPECT_EQ(clock.pendingCount(), Global::logHolder.waitingUpload.isActive() ? 1U : 0U);
        EXPECT_FALSE(table.isConnected());
        EXPECT_THAT(client.timeline, IsEmpty());
    }
}

// Probes go out every 2 s from the start. The one sent at 62 s is the first to get a good answer,
// at 69 s; those sent at 64, 66 and 68 s are still open then and must not report again. From 0 to
// 68 s that makes 35 requests.
TEST_F(ConnectionTest, OverlappingProbesGiveOneSuccessAndAnErrorStatusNone) {
    network.route(PROBE, Reply{.status = 404});
    NetConnectionMonitor monitor;
    std::vector<double> successes;
    owner.listen(monitor, NetCheckerEvent::CONNECTIONSUCCESS,
                 [&] { successes.push_back(clock.elapsed().count()); });
    clock.advance(61s);
    network.route(PROBE, Reply{.delay = 7s});
    clock.advance(1min);
    EXPECT_THAT(successes, ElementsAre(69));
    EXPECT_EQ(network.requestsTo(PROBE).size(), 35U);
}

TEST_F(ConnectionTest, SurvivesDamagedPackets) {
    const Client client(LOBBY);
    hear(client, {"join"});
    // The last packet nests 100,000 arrays, enough to exhaust the stack of a parser that recurses
    // without a limit.
    const std::string packets[] = {R"(4:::{"class":"join","data":{"key": -12, "a":[1.5e3,null,"\u20b9"]}})",
                                   R"(4:::{"class":"active_tables","data":{"active_tables":[{"key":1},[]]}})",
                                   R"(5:::{"name":"message","args":[1]})", "7:::reason+1",
                                   "4:::" + std::string(100'000, '[')};
    Mutator mutator;
    for (std::size_t round = 0; round < 3000; ++round) {
        // Every seventh packet is pure noise; the others are damaged forms of packets the client
        // knows, which get further into its parsing.
        server.lobby().sendPacket(round % 7 == 0 ? mutator.noise()
                                                 : mutator.mutate(packets[round % std::size(packets)]));
        // A connection that breaks at once is tried again later and later.
        while (!server.lobby().isConnected())
            clock.advance(1s);
    }
    // After all the damage, one intact message must still arrive, and exactly once.
    messages.clear();
    server.lobby().send("join");
    EXPECT_EQ(messages.size(), 1U);
}

} // namespace
} // namespace rummy::test
