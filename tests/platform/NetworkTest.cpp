#include "support/PlatformTest.h"
#include "support/qt/LoopbackServer.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using namespace platform;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string httpReply(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Whatever\r\nSet-Cookie: track=1\r\nContent-Length: {}\r\n\r\n{}", status,
                       body.size(), body);
}

class RealNetworkTest : public PlatformTest {
public:
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        Network::current().send(owner, std::move(request),
                                [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "answered before the call returned";
        clock.advance();
        EXPECT_TRUE(waitForRealEvents([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{});
    }

    /// Connects, and writes the greeting both too early and once the socket is ready.
    Owned<TlsSocket> openSocket() {
        Owned<TlsSocket> socket = Network::current().connect("localhost", 443);
        socket->write("too early");
        owner.listen(*socket, TlsSocket::READY, [socket = socket.get()] { socket->write("hello\r\n\r\n"); });
        owner.listen(*socket, TlsSocket::DATA, [this](std::string_view bytes) { heard += bytes; });
        for (const auto& event : {TlsSocket::CLOSE, TlsSocket::IO_ERROR, TlsSocket::SECURITY_ERROR})
            owner.listen(*socket, event, [this, event] { ending += event.name; });
        return socket;
    }

    std::string heard;
    std::string ending;
};

TEST_F(RealNetworkTest, PostsTheRequestAsGivenAndKeepsNoCookies) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    server.reply = httpReply(200, "welcome");

    HttpRequest request =
        HttpRequest::postForm("https://localhost/in?a=%26&", {{"name", "a b&c"}, {"city", "é+"}});
    request.headers.emplace_back("pragma", "no-cache");
    EXPECT_EQ(fetch(request).body, "welcome");
    EXPECT_TRUE(fetch(HttpRequest::get("https://localhost/again")).isSuccess());

    EXPECT_THAT(server.received, StartsWith("POST /in?a=%26& HTTP/1.1\r\n"));
    EXPECT_THAT(server.received, HasSubstr("Host: localhost\r\n"));
    EXPECT_THAT(server.received, HasSubstr("pragma: no-cache\r\n"));
    EXPECT_THAT(server.received, HasSubstr("\r\n\r\nname=a%20b%26c&city=%C3%A9%2BGET /again"));
    EXPECT_THAT(server.received, Not(HasSubstr("track")));
}

TEST_F(RealNetworkTest, TellsAnErrorStatusFromATransportFailure) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    for (const int status : {401, 404, 500}) {
        server.reply = httpReply(status, "the reason");
        const HttpResponse response = fetch(HttpRequest::postJson("https://localhost/", "{}"));
        EXPECT_EQ(response.failure, std::nullopt) << status;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "the reason");
    }

    server.reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut short";
    server.closesAfterReply = true;
    EXPECT_TRUE(fetch(HttpRequest::get("https://localhost/")).failure);
    EXPECT_TRUE(
        fetch(HttpRequest::get("file://" + (packageDirectory() / "deployment.xml").string())).failure);
}

TEST_F(RealNetworkTest, SendsNothingToAnUntrustedOrMisnamedServer) {
    for (const bool isTrusted : {false, true}) {
        LoopbackServer server(isTrusted ? "elsewhere.test" : "localhost");
        Options options = server.clientOptions();
        if (!isTrusted)
            options.caFile.reset();
        useRealNetwork(options);
        ending.clear();

        EXPECT_TRUE(fetch(HttpRequest::postForm("https://localhost/", {{"password", "secret"}})).failure);
        const auto socket = openSocket();
        ASSERT_TRUE(waitForRealEvents([&] { return !ending.empty(); }));
        EXPECT_EQ(ending, TlsSocket::SECURITY_ERROR.name);
        EXPECT_EQ(server.received, "");
    }
}

TEST_F(RealNetworkTest, ASocketLosesNoLastBytesWhicheverEndCloses) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    server.reply = "welcome";

    Owned<TlsSocket> socket = openSocket();
    owner.listen(*socket, TlsSocket::DATA, [&] {
        socket->write("goodbye");
        socket.reset();
    });
    ASSERT_TRUE(waitForRealEvents([&] { return server.closedConnections == 1; }));
    EXPECT_EQ(server.received, "hello\r\n\r\ngoodbye");
    EXPECT_EQ(ending, "");

    server.closesAfterReply = true;
    socket = openSocket();
    ASSERT_TRUE(waitForRealEvents([&] { return !ending.empty(); }));
    EXPECT_EQ(heard, "welcomewelcome");
    EXPECT_EQ(ending, TlsSocket::CLOSE.name);
}

TEST_F(RealNetworkTest, ASocketDeliversInArrivalOrderAndNeverFromInsideAWrite) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    bool hasAnswered = false;
    server.onReceived = [&](int client, std::string_view) {
        // Three writes that reach the client together, as a busy server's do.
        for (const char* piece : {"one ", "two ", "three"})
            if (!hasAnswered)
                server.write(client, piece);
        hasAnswered = true;
    };

    Owned<TlsSocket> socket = openSocket();
    std::string heardInsideAWrite;
    bool isWriting = false;
    owner.listen(*socket, TlsSocket::DATA, [&](std::string_view bytes) {
        if (isWriting)
            heardInsideAWrite += bytes;
        isWriting = true;
        socket->write("answer");
        isWriting = false;
    });
    ASSERT_TRUE(waitForRealEvents([&] { return heard == "one two three"; })) << heard;
    EXPECT_EQ(heardInsideAWrite, "");
    EXPECT_TRUE(waitForRealEvents([&] { return server.received.ends_with("answer"); }));
}

TEST_F(RealNetworkTest, ARequestEndsWithItsOwner) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    server.reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nthe start";

    auto downloader = makeOwned<Object>();
    int pieces = 0;
    const auto onBytes = [&](std::string_view) {
        ++pieces;
        downloader.reset();
    };
    Network::current().download(*downloader, "https://localhost/", onBytes,
                                [](const HttpResponse&) { ADD_FAILURE(); });
    ASSERT_TRUE(waitForRealEvents([&] { return server.closedConnections == 1; }));
    EXPECT_EQ(pieces, 1);
}

TEST_F(RealNetworkTest, ThirtySecondsWithoutProgressAreATransportFailure) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    server.reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nthe start";

    std::optional<HttpResponse> response;
    Network::current().download(
        owner, "https://localhost/", [&](std::string_view bytes) { heard += bytes; },
        [&](const HttpResponse& answer) { response = answer; });
    clock.advance(20s);
    ASSERT_TRUE(waitForRealEvents([&] { return heard == "the start"; }));
    clock.advance(29s);
    EXPECT_FALSE(response);
    clock.advance(1s);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->failure);
}

} // namespace
} // namespace rummy::test
