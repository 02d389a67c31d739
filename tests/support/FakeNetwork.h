#pragma once

#include "platform/net/Network.h"

#include <nlohmann/json_fwd.hpp>

#include <map>

namespace rummy::test {

/// What the fake network does with a request.
struct Reply {
    std::string body;
    int status = 200;
    platform::Seconds delay{};
    /// A transport failure, after the body has been delivered.
    std::optional<std::string> failure;

    static Reply fail(std::string reason = "Connection refused") { return {.failure = std::move(reason)}; }
    /// No answer, until the client gives up.
    static Reply stall() { return {.delay = 24h}; }
};

/// A request as the server saw it.
struct SeenRequest : platform::HttpRequest {
    /// The body read as a form.
    std::map<std::string, std::string> form() const;
    /// The `params` of a JSON-RPC body.
    nlohmann::ordered_json params() const;
};

/// The server's end of a fake socket. What it does reaches the client as a later event, in order.
class FakeConnection {
public:
    FakeConnection(std::string host, std::uint16_t port) : host(std::move(host)), port(port) {}

    /// Completes the TLS handshake.
    void accept();
    void send(std::string bytes);
    void close();
    void fail(const platform::Event<std::string>& kind = platform::TlsSocket::IO_ERROR,
              std::string reason = "Connection reset");
    /// False once either end has closed it.
    bool isOpen() const { return _client && !_hasEnded; }
    /// Null once the client has let go.
    platform::TlsSocket* client() const { return _client.get(); }

    const std::string host;
    const std::uint16_t port;
    /// What the client has written; a scripted server may consume it.
    std::string received;
    /// Runs after each write of the client.
    platform::Callback onReceived;
    /// Runs when the client lets go of its end.
    platform::Callback onClosed;

private:
    friend class FakeNetwork;
    void deliver(std::function<void(platform::TlsSocket&)> event);

    platform::Ref<platform::TlsSocket> _client;
    bool _hasEnded = false;
};

/// A scripted network on the test's clock. A request or connection that nothing answers fails in transport.
class FakeNetwork : public platform::Network {
public:
    using Responder = std::function<Reply(const SeenRequest&)>;

    /// Answers the requests whose address contains `urlPart`. Of several routes that fit, the newest answers.
    void route(const std::string& urlPart, Responder responder);
    void route(const std::string& urlPart, Reply reply);
    /// Answers a JSON-RPC method, at whatever address it is called.
    void routeCall(const std::string& method, Reply reply);
    void answerCall(const std::string& method, const nlohmann::ordered_json& result);
    void refuseCall(const std::string& method, const nlohmann::ordered_json& error);

    const std::vector<SeenRequest>& requests() const { return _requests; }
    std::vector<SeenRequest> requestsTo(const std::string& urlPart) const;
    std::vector<SeenRequest> callsOf(const std::string& method) const;
    void clearRequests() { _requests.clear(); }

    platform::Owned<platform::TlsSocket> connect(const std::string& host, std::uint16_t port) override;
    const std::vector<std::shared_ptr<FakeConnection>>& connections() const { return _connections; }

    /// Takes each new connection, and should accept it or let it fail.
    std::function<void(FakeConnection&)> onConnection;
    /// While false, every new request and connection fails.
    bool isOnline = true;

private:
    struct Route {
        std::function<bool(const SeenRequest&)> fits;
        Responder responder;
    };

    void start(const std::shared_ptr<platform::Transfer>& transfer) override;
    Reply replyTo(const SeenRequest& request) const;

    std::vector<Route> _routes;
    std::vector<SeenRequest> _requests;
    std::vector<std::shared_ptr<FakeConnection>> _connections;
};

} // namespace rummy::test
