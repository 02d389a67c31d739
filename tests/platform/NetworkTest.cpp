#include "platform/net/Origin.h"
#include "platform/net/Transfer.h"
#include "support/PlatformTest.h"
#include "support/qt/LoopbackServer.h"

#include <fmt/format.h>

#include <regex>

namespace rummy::test {
namespace {

using namespace platform;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

std::string httpReply(int status, const std::string& body, const std::string& headers = "") {
    return fmt::format("HTTP/1.1 {} Whatever\r\nSet-Cookie: track=1\r\n{}Content-Length: {}\r\n\r\n{}",
                       status, headers, body.size(), body);
}

std::string redirect(const std::string& target) {
    return httpReply(302, "<p>moved</p>", "Location: " + target + "\r\n");
}

/// The path of each request that the server has heard.
std::vector<std::string> pathsAsked(const LoopbackServer& server) {
    static const std::regex requestLine("(GET|POST) (\\S+) HTTP/1.1\r\n");
    std::vector<std::string> paths;
    for (auto line = std::sregex_iterator(server.received.begin(), server.received.end(), requestLine);
         line != std::sregex_iterator(); ++line)
        paths.push_back((*line)[2]);
    return paths;
}

/// Answers each request by its path, and the rest with 404.
void answerByPath(LoopbackServer& server, std::map<std::string, std::string> answers) {
    server.onReceived = [&server, answers = std::move(answers)](int client, std::string_view) {
        const auto paths = pathsAsked(server);
        const auto answer = answers.find(paths.empty() ? "" : paths.back());
        server.write(client, answer == answers.end() ? httpReply(404, "") : answer->second);
    };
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

    /// Starts a download whose answer promises 100 bytes and sends the first few; `heard` gets the bytes.
    void downloadWhatStops(LoopbackServer& server, std::optional<HttpResponse>& response) {
        useRealNetwork(server.clientOptions());
        server.reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nthe start";
        Network::current().download(
            owner, HttpRequest::get("https://localhost/"), [this](std::string_view bytes) { heard += bytes; },
            [&response](const HttpResponse& answer) { response = answer; });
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

TEST(Origins, AreReadAsTheNetworkConnectsAndOnlyWhereEveryReaderAgrees) {
    for (const auto& [address, origin] : std::initializer_list<std::pair<const char*, std::optional<Origin>>>{
             {"https://localhost/account/login", Origin{"https", "localhost", 443}},
             {"https://LocalHost:8443/a?b=c#d", Origin{"https", "localhost", 8443}},
             {"http://localhost", Origin{"http", "localhost", 80}},
             {"https://[::1]:9/", Origin{"https", "::1", 9}},
             {"https://elsewhere.test?@localhost/", Origin{"https", "elsewhere.test", 443}},
             {"https://localhost#@elsewhere.test/", Origin{"https", "localhost", 443}},
             // What one reader takes for user info, and another for the host.
             {"https://localhost\\@127.0.0.1:8443/account/login", std::nullopt},
             {"https://localhost\\elsewhere.test/", std::nullopt},
             {"https://demo@localhost/", std::nullopt},
             {"https://demo:secret@localhost/", std::nullopt},
             {"https://local%68ost/", std::nullopt},
             {"https://localhost:0443/", std::nullopt},
             {"https://localhost:/", std::nullopt},
             {"https:///account", std::nullopt},
             {"HTTPS://localhost/", std::nullopt},
             {"file:///etc/passwd", std::nullopt},
             {"localhost/socket.io/1/", std::nullopt},
             {"", std::nullopt}})
        EXPECT_EQ(Origin::of(address), origin) << address;
}

TEST_F(RealNetworkTest, AnAddressWithUserInfoIsNotRequested) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    server.reply = httpReply(200, "welcome");
    EXPECT_TRUE(fetch(HttpRequest::postForm("https://demo@localhost/", {{"password", "secret"}})).failure);
    EXPECT_EQ(server.received, "");
}

TEST_F(RealNetworkTest, AnAnswerLargerThanTheRequestAllowsFailsAndIsLetGo) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    const std::string piece(64 * 1024, 'x');
    for (const auto& [headers, filler] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Content-Length: 400000000\r\n", piece},
             {"Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n", piece.size(), piece)},
             {"Connection: close\r\n", piece}}) {
        server.reply = "HTTP/1.1 200 OK\r\n" + headers + "\r\n";
        server.endlessFiller = filler;
        const int closed = server.closedConnections;
        const HttpResponse response =
            fetch(HttpRequest::get("https://localhost/mobileappsv2/fenwa/update.xml"));
        EXPECT_THAT(response.failure, Optional(HasSubstr("larger than 1048576 bytes"))) << headers;
        EXPECT_EQ(response.body, "");
        EXPECT_TRUE(waitForRealEvents([&] { return server.closedConnections > closed; }))
            << headers << ": the client reads on";
    }

    // A caller that needs more says so.
    server.endlessFiller.clear();
    server.reply = httpReply(200, std::string(3 << 20, 'y'));
    HttpRequest request = HttpRequest::get("https://localhost/banner.jpg");
    request.sizeLimit = 4 << 20;
    EXPECT_EQ(fetch(request).body.size(), 3U << 20);
}

TEST_F(RealNetworkTest, AnAnswerThatKeepsTricklingFailsAtItsDeadline) {
    LoopbackServer server;
    std::optional<HttpResponse> response;
    downloadWhatStops(server, response);
    clock.advance();
    ASSERT_TRUE(waitForRealEvents([&] { return heard == "the start"; }));
    for (const char* more : {" more", " and more"}) {
        clock.advance(25s);
        server.write(0, more);
        ASSERT_TRUE(waitForRealEvents([&] { return heard.ends_with(more); }));
    }
    clock.advance(9s);
    EXPECT_FALSE(response) << "never 30 s without progress";
    clock.advance(1s);
    ASSERT_TRUE(response);
    EXPECT_THAT(response->failure, Optional(HasSubstr("within 60 s")));
}

TEST_F(RealNetworkTest, AFormOrACallFollowsNoRedirect) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    answerByPath(server, {{"/socket.io/1/", redirect("https://localhost/elsewhere/")},
                          {"/elsewhere/", httpReply(200, "another host's session:25:60:websocket")}});

    const HttpResponse response = fetch(HttpRequest::postForm("https://localhost/socket.io/1/", {}));
    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(response.failure, std::nullopt);
    EXPECT_THAT(pathsAsked(server), testing::ElementsAre("/socket.io/1/"));
}

TEST_F(RealNetworkTest, ADownloadFollowsOnlyTheRedirectsThatItsRuleAllows) {
    LoopbackServer server;
    useRealNetwork(server.clientOptions());
    answerByPath(server, {{"/files/a", redirect("/files/b")},
                          {"/files/b", httpReply(200, "the file")},
                          {"/files/elsewhere", redirect("https://localhost/outside")},
                          {"/files/user", redirect("https://demo@localhost/files/b")},
                          {"/files/loop", redirect("https://localhost/files/loop")},
                          {"/outside", httpReply(200, "not the file")}});
    const auto download = [&](const std::string& path) {
        HttpRequest request = HttpRequest::get("https://localhost" + path);
        request.followsRedirectTo = [](std::string_view target) {
            return target.starts_with("https://localhost/files/") || target.starts_with("https://demo@");
        };
        heard.clear();
        std::optional<HttpResponse> response;
        Network::current().download(
            owner, std::move(request), [&](std::string_view bytes) { heard += bytes; },
            [&](const HttpResponse& answer) { response = answer; });
        clock.advance();
        EXPECT_TRUE(waitForRealEvents([&] { return response.has_value(); })) << path;
        return response.value_or(HttpResponse{});
    };

    EXPECT_EQ(download("/files/a").status, 200);
    EXPECT_EQ(heard, "the file") << "the redirect's own page is no part of it";
    for (const char* path : {"/files/elsewhere", "/files/user"}) {
        EXPECT_EQ(download(path).status, 302) << path;
        EXPECT_EQ(heard, "<p>moved</p>") << path;
    }
    EXPECT_THAT(download("/files/loop").failure, Optional(HasSubstr("redirected too often")));
    EXPECT_EQ(std::ranges::count(pathsAsked(server), "/files/loop"), 1 + Transfer::MOST_REDIRECTS);
    EXPECT_EQ(std::ranges::count(pathsAsked(server), "/outside"), 0);
    EXPECT_EQ(std::ranges::count(pathsAsked(server), "/files/b"), 1);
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
    Network::current().download(*downloader, HttpRequest::get("https://localhost/"), onBytes,
                                [](const HttpResponse&) { ADD_FAILURE(); });
    ASSERT_TRUE(waitForRealEvents([&] { return server.closedConnections == 1; }));
    EXPECT_EQ(pieces, 1);
}

TEST_F(RealNetworkTest, ThirtySecondsWithoutProgressAreATransportFailure) {
    LoopbackServer server;
    std::optional<HttpResponse> response;
    downloadWhatStops(server, response);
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
