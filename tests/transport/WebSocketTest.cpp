/*
 * Drives the WebSocket client over a simulated network and clock, from the opening request to the
 * closing packet. The fixture is both the wrapper the client complains to and the recorder of what
 * it reports: start() leaves the client waiting for the server's reply, open() adds a good reply,
 * and deliver() sends bytes and advances the clock so that they are read. Reports and fatal calls
 * end up as prefixed strings in records, which most checks compare. A test calls start() or open()
 * before deliver(), because server is null until a connection is made.
 */
#include "transport/WebSocket.h"
#include "core/Text.h"
#include "support/GameTest.h"
#include "support/Mutator.h"
#include "support/SocketIoServer.h"

namespace rummy::test {
namespace {

using namespace transport;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Type = WebSocket::Record::Type;

// A NUL byte opens a text frame and 0xFF ends it, so "one" travels as five bytes. Valid UTF-8 has
// no 0xFF byte, so the end mark cannot be mistaken for text.
std::string frame(const std::string& text) {
    return '\0' + text + '\xFF';
}

class WebSocketTest : public GameTest, public IWebSocketWrapper {
public:
    /// A new client, whose opening request the server has just received.
    void start(const std::string& url = "wss://game.test:8443/ws?session_id=SECRET&uid=1") {
        // Set before init(), so that the connection it leads to is caught; each new connection
        // replaces the one in server.
        network.onConnection = [this](FakeConnection& connection) { (server = &connection)->accept(); };
        records.clear();
        socket = platform::makeOwned<WebSocket>();
        owner.listen(*socket, WebSocket::NOTICE, [this] {
            for (const auto& record : socket->receiveEvents())
                note(record);
        });
        socket->init(*this, url, 7);
        clock.advance();
    }

    void open() {
        start();
        // The reply depends on the keys in the request, so it is built from what this connection
        // received. Emptying received at the same time lets later checks see only the bytes sent
        // after the handshake.
        deliver(SocketIoServer::upgradeReply(std::exchange(server->received, {})));
        records.clear();
    }

    void deliver(const std::string& bytes) {
        server->send(bytes);
        clock.advance();
    }

    void note(const WebSocket::Record& record) {
        static const std::map<Type, std::string> PREFIXES{
            {Type::Open, "open"}, {Type::Message, "text "}, {Type::Close, "close "}, {Type::Error, "error "}};
        // Progress records are left out, so tests need not expect them. A type that has no prefix
        // makes at() throw instead of being recorded without a name.
        if (record.type != Type::MessageProcessing)
            records.push_back(PREFIXES.at(record.type) + record.data + record.desc);
    }

    std::string getOrigin() const override { return "://"; }
    void fatal(const std::string& text) override { records.push_back("fatal " + text); }
    void error(const std::string&) override {}

    FakeConnection* server = nullptr;
    std::vector<std::string> records;
    platform::Owned<WebSocket> socket;
};

TEST(Handshake, MatchesTheProtocolsOwnExample) {
    // The first key has the digits 4146546015 and five spaces, which gives 829309203; the second
    // has 1299853100 and five spaces, which gives 259970620. The digest is taken over these two
    // numbers and the eight bytes of the third part.
    const Challenge challenge{"4 @1  46546xW%0l 1 5", "12998 5 Y3 1  .P00", "^n:ds[4U"};
    EXPECT_EQ(challenge.expectedDigest(), "8jKS'y:G*Co,Wxa-");
    EXPECT_EQ(
        openingRequest(*SocketAddress::parse("wss://game.test:8443/ws?a=1"), "://", challenge),
        "GET /ws?a=1 HTTP/1.1\r\nUpgrade: WebSocket\r\nConnection: Upgrade\r\nHost: game.test\r\nOrigin: ://\r\n"
        "Cookie: \r\nSec-WebSocket-Key1: 4 @1  46546xW%0l 1 5\r\nSec-WebSocket-Key2: 12998 5 Y3 1  .P00\r\n\r\n^n:ds[4U");
}

TEST(Handshake, EveryKeyIsWellFormed) {
    for (int round = 0; round < 1000; ++round) {
        const std::string key = Challenge::random().key1;
        std::string digits;
        std::ranges::copy_if(key, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        const auto spaces = std::ranges::count(key, ' ');
        const auto noise = std::ssize(key) - std::ssize(digits) - spaces;
        // This has to come before the remainder below: a key without spaces would divide by zero,
        // and ASSERT ends the test first.
        ASSERT_TRUE(spaces >= 1 && spaces <= 12 && noise >= 1 && noise <= 12) << key;
        // A header value loses the blanks at its ends, so a key that began or ended with a space
        // would reach the server with a different count.
        ASSERT_EQ(core::trim(key), key);
        ASSERT_EQ(std::stoll(digits) % spaces, 0) << key;
        ASSERT_LE(std::stoll(digits), 0xFFFFFFFF) << key;
    }
}

TEST_F(WebSocketTest, ReadsTheSameWhereverTheBytesAreSplit) {
    // The s suffix keeps the embedded NULs, at which a plain literal would end. \xC3 starts a
    // two-byte character that never finishes, so it is expected back as U+FFFD, while the empty
    // frame still counts as a message.
    const std::string frames = frame("one") + frame("") + frame("a\0b ₹"s) + frame("bad \xC3") + "\xFF\0"s;
    const auto expected = ElementsAre("open", "text one", "text ", "text a\0b ₹"s, "text bad \uFFFD",
                                      "close Desc: Closing packet");
    const auto stream = [&] {
        return SocketIoServer::upgradeReply(std::exchange(server->received, {})) + frames;
    };

    start();
    // The url names port 8443, but the client is expected to connect to 443.
    EXPECT_EQ(server->port, 443);
    const std::string whole = stream();
    // The braces turn the byte into a string of one character, so each read brings the client a
    // single byte.
    for (const char byte : whole)
        deliver({byte});
    EXPECT_THAT(records, expected);
    EXPECT_EQ(server->received, "\xFF\0"s);
    EXPECT_FALSE(server->isOpen());

    // Each cut needs a new connection with its own reply, as the keys differ. The last cut leaves
    // an empty second part.
    for (std::size_t cut = 1; cut <= whole.size(); ++cut) {
        start();
        const std::string bytes = stream();
        deliver(bytes.substr(0, cut));
        deliver(bytes.substr(cut));
        ASSERT_THAT(records, expected) << "cut at " << cut;
    }
}

TEST_F(WebSocketTest, IsBusyExactlyAfterAReadThatCompletesNoFrame) {
    open();
    EXPECT_TRUE(socket->isSocketBusy());
    // One frame is completed here, so the client is not busy although "tw" is left over. The "o"
    // completes nothing and makes it busy, and the 0xFF finishes "two" and clears it again.
    deliver(frame("one") + "\0tw"s);
    EXPECT_FALSE(socket->isSocketBusy());
    deliver("o");
    EXPECT_TRUE(socket->isSocketBusy());
    deliver("\xFF");
    EXPECT_FALSE(socket->isSocketBusy());
}

TEST_F(WebSocketTest, RefusesAFaultyReply) {
    // Each case holds the text to replace in a good reply, its replacement and the start of the
    // expected reason. The doubled Upgrade header shows that names ignore case and that the later
    // value counts. The 16 characters put after the blank line are read as the digest, ahead of
    // the real one.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"101 WebSocket Protocol Handshake", "200 OK", "bad response: HTTP/1.1 200 OK"},
        {"Upgrade: WebSocket", "Location:/ws?session_id=SECRET",
         "failed to parse response header line: Location:/ws?session_id="},
        {"Upgrade: WebSocket", "Upgrade: WebSocket\r\nUPGRADE: h2c", "invalid Upgrade: h2c"},
        {"Connection: Upgrade", "Connection: Close", "invalid Connection: Close"},
        {"Sec-WebSocket-Origin", "WebSocket-Origin", "The server speaks the old WebSocket protocol"},
        {"Sec-WebSocket-Origin", "X-Origin", "header Sec-WebSocket-Origin is missing"},
        {"Origin: ://", "Origin: NULL", "origin doesn't match: 'null' != '://'"},
        {"\r\n\r\n", "\r\n\r\n0123456789abcdef", "digest doesn't match: 0123456789abcdef != "},
        {"\r\n\r\n", "\r\nX: " + std::string(WebSocket::MAX_HEADER_SIZE, 'x') + "\r\n\r\n",
         "response header is too long"},
    };
    for (const auto& [good, bad, reason] : cases) {
        start();
        // The extra frame follows the refused reply in the same read and must leave no record.
        deliver(core::replaceFirst(SocketIoServer::upgradeReply(server->received), good, bad) +
                frame("unheard"));
        EXPECT_THAT(records, ElementsAre(StartsWith("close Desc: onError - " + reason)));
        EXPECT_FALSE(server->isOpen());
    }
    EXPECT_FALSE(hasLogged("SECRET"));
}

TEST_F(WebSocketTest, AFailureIsAnErrorOnceOpenAndNeverNamesTheSession) {
    open();
    deliver("junk\xFF");
    EXPECT_THAT(records, ElementsAre("error Desc: onError - data must start with \\x00"));

    open();
    // A payload of exactly the maximum is still held while its end is awaited. One more byte fails
    // at once, without waiting for 0xFF.
    deliver('\0' + std::string(WebSocket::MAX_FRAME_SIZE, 'x'));
    EXPECT_THAT(records, IsEmpty());
    deliver("x");
    EXPECT_THAT(records, ElementsAre("error Desc: onError - frame is too long"));

    open();
    // The reason quotes the url with the value of session_id cut out, while uid stays.
    server->fail();
    clock.advance();
    EXPECT_THAT(records, ElementsAre("error Desc: onError - error communicating with Web Socket server at "
                                     "wss://game.test:8443/ws?session_id=&uid=1 (IoError-Connection reset)"));

    start();
    // The failure comes before the server's reply, so it is reported as a close and not as an
    // error.
    server->fail(platform::TlsSocket::SECURITY_ERROR, "untrusted");
    clock.advance();
    EXPECT_THAT(records, ElementsAre(AllOf(StartsWith("close Desc: onError - cannot connect"),
                                           HasSubstr("(untrusted)"))));

    start("wss://game.test:x/?session_id=SECRET");
    EXPECT_THAT(records, ElementsAre("fatal SYNTAX_ERR: invalid url: wss://game.test:x/?session_id="));
    EXPECT_FALSE(hasLogged("SECRET"));
}

TEST_F(WebSocketTest, SendsOnlyWhileOpen) {
    start();
    socket->send("early");
    EXPECT_THAT(records, ElementsAre("fatal invalid state"));

    open();
    socket->send("₹5");
    // Only the first close sends the closing packet. The second close and the late send do
    // nothing, and unlike the early send they raise no fatal call.
    socket->close();
    socket->close();
    socket->send("late");
    EXPECT_EQ(server->received, frame("₹5") + "\xFF\0"s);
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(WebSocketTest, AHandlerMayDropTheClientInTheMiddleOfARead) {
    open();
    // Added after the listener from start(), which records the frame first. The client is then
    // destroyed inside its own notice, so "two" is never reported, yet the closing packet still
    // goes out.
    owner.listen(*socket, WebSocket::NOTICE, [this] {
        if (!records.empty())
            socket.reset();
    });
    deliver(frame("one") + frame("two"));
    EXPECT_THAT(records, ElementsAre("text one"));
    EXPECT_EQ(server->received, "\xFF\0"s);
}

TEST_F(WebSocketTest, SurvivesDamagedStreamsAndEndsAtMostOnce) {
    Mutator mutator;
    for (int round = 0; round < 1500; ++round) {
        start();
        const std::string reply = SocketIoServer::upgradeReply(server->received);
        // Every third round damages the handshake; the others keep it intact, so that the damaged
        // frames reach an open client.
        deliver(round % 3 == 0 ? mutator.mutate(reply) : reply);
        deliver(mutator.mutate(frame("4:::{}") + frame("2::") + frame("₹") + "\xFF\0"s));
        deliver(mutator.noise());
        const auto endings = std::ranges::count_if(records, [](const std::string& record) {
            return record.starts_with("close") || record.starts_with("error");
        });
        // Message records begin with "text", so no payload can be counted as an ending. A closed
        // connection must have been reported exactly once, and an open one not at all.
        ASSERT_EQ(endings, server->isOpen() ? 0 : 1);
    }
}

} // namespace
} // namespace rummy::test
