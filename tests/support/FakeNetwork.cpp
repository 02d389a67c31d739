/*
 * Answers the client's transfers and TLS sockets from scripts, without a real network. A transfer
 * is noted, matched against the routes from newest to oldest, and answered after the reply's
 * delay. A socket is tied to a FakeConnection, the server's end: what the client writes gathers
 * there, and what the script sends is queued on the client as a later event. While isOnline is
 * false, new transfers fail and new connections are refused.
 */
#include "support/FakeNetwork.h"

#include "core/Text.h"
#include "platform/net/Transfer.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace rummy::test {

using nlohmann::ordered_json;
using platform::TlsSocket;

namespace {

class FakeSocket final : public TlsSocket {
public:
    explicit FakeSocket(std::shared_ptr<FakeConnection> server) : _server(std::move(server)) {}

    void write(std::string_view bytes) override {
        if (!_server->isOpen())
            return;
        // Appended before the call, so the script sees everything sent so far; it runs inside the
        // client's write.
        _server->received += bytes;
        if (_server->onReceived)
            _server->onReceived();
    }

private:
    void onRetire() override {
        // Cleared before it runs, so a handler is told once at most.
        if (const auto onClosed = std::exchange(_server->onClosed, nullptr))
            onClosed();
    }

    std::shared_ptr<FakeConnection> _server;
};

auto addressContains(const std::string& urlPart) {
    return [urlPart](const SeenRequest& request) { return request.url.find(urlPart) != std::string::npos; };
}

auto isCallOf(const std::string& method) {
    // Matches the text of the body, so the JSON must be compact; the closing quote keeps
    // wallet.get from matching wallet.get_balance.
    return [member = R"("method":")" + method + '"'](const SeenRequest& request) {
        return request.body.find(member) != std::string::npos;
    };
}

template <class Predicate>
std::vector<SeenRequest> select(const std::vector<SeenRequest>& requests, Predicate fits) {
    std::vector<SeenRequest> selected;
    std::ranges::copy_if(requests, std::back_inserter(selected), fits);
    return selected;
}

Reply rpcReply(const char* member, const ordered_json& value) {
    return {ordered_json{{"jsonrpc", "2.0"}, {"id", "json-rpc"}, {member, value}}.dump()};
}

} // namespace

std::map<std::string, std::string> SeenRequest::form() const {
    std::map<std::string, std::string> variables;
    for (const auto piece : std::views::split(body, '&')) {
        const std::string pair(piece.begin(), piece.end());
        const std::size_t equals = pair.find('=');
        // Decoded after splitting, so an escaped & or = stays in its value: a=1%262 gives 1&2 for
        // a.
        variables[core::percentDecode(pair.substr(0, equals))] = core::percentDecode(pair.substr(equals + 1));
    }
    return variables;
}

ordered_json SeenRequest::params() const {
    return ordered_json::parse(body).at("params");
}

void FakeConnection::accept() {
    deliver([](TlsSocket& client) { client.dispatch(TlsSocket::READY); });
}

void FakeConnection::send(std::string bytes) {
    deliver([bytes = std::move(bytes)](TlsSocket& client) { client.dispatch(TlsSocket::DATA, bytes); });
}

void FakeConnection::close() {
    fail(TlsSocket::CLOSE, "The remote host closed the connection");
}

void FakeConnection::fail(const platform::Event<std::string>& kind, std::string reason) {
    deliver([kind, reason = std::move(reason)](TlsSocket& client) { client.dispatch(kind, reason); });
    // Marked last, since deliver drops events once the connection has ended.
    _hasEnded = true;
}

void FakeConnection::deliver(std::function<void(TlsSocket&)> event) {
    // Queued and not dispatched at once, so a script that answers during a write does not re-enter
    // the client.
    if (isOpen())
        _client->later([client = _client.get(), event = std::move(event)] { event(*client); });
}

void FakeNetwork::route(const std::string& urlPart, Responder responder) {
    _routes.push_back({addressContains(urlPart), std::move(responder)});
}

void FakeNetwork::route(const std::string& urlPart, Reply reply) {
    route(urlPart, [reply](const SeenRequest&) { return reply; });
}

void FakeNetwork::routeCall(const std::string& method, Reply reply) {
    _routes.push_back({isCallOf(method), [reply](const SeenRequest&) { return reply; }});
}

void FakeNetwork::answerCall(const std::string& method, const ordered_json& result) {
    routeCall(method, rpcReply("result", result));
}

void FakeNetwork::refuseCall(const std::string& method, const ordered_json& error) {
    routeCall(method, rpcReply("error", error));
}

std::vector<SeenRequest> FakeNetwork::requestsTo(const std::string& urlPart) const {
    return select(_requests, addressContains(urlPart));
}

std::vector<SeenRequest> FakeNetwork::callsOf(const std::string& method) const {
    return select(_requests, isCallOf(method));
}

platform::Owned<TlsSocket> FakeNetwork::connect(const std::string& host, std::uint16_t port) {
    const auto connection = _connections.emplace_back(std::make_shared<FakeConnection>(host, port));
    platform::Owned<TlsSocket> socket = platform::makeOwned<FakeSocket>(connection);
    // Must be set before the branches below, as the script and the refusal both reach the client
    // through it.
    connection->_client = *socket;
    // Without a handler the connection is refused too. The error is queued, so the caller holds
    // the socket before it hears of it.
    if (isOnline && onConnection)
        onConnection(*connection);
    else
        connection->fail(TlsSocket::IO_ERROR, "Connection refused");
    return socket;
}

void FakeNetwork::start(const std::shared_ptr<platform::Transfer>& transfer) {
    // The reply is chosen now and just its arrival waits, so routes added during the delay do not
    // change it.
    const Reply reply = replyTo(_requests.emplace_back(transfer->request()));
    const platform::Handle answer = after(reply.delay, [transfer, reply] {
        // In two pieces, as a real body may come.
        const std::string_view body = reply.body;
        // A body of 5 bytes comes as 2 and 3, one of a single byte as none and 1. A reply that
        // fails delivers its body first as well.
        transfer->receive(body.substr(0, body.size() / 2));
        transfer->receive(body.substr(body.size() / 2));
        if (reply.failure)
            transfer->fail(*reply.failure);
        else
            transfer->complete(reply.status);
    });
    // Releasing the transfer cancels an answer that is still waiting.
    transfer->setRelease([answer] { answer.cancel(); });
}

Reply FakeNetwork::replyTo(const SeenRequest& request) const {
    // Newest first, so a test's route overrides a default. The responder runs as a copy, because
    // it may add a route and so move the stored ones.
    for (const Route& route : _routes | std::views::reverse)
        if (isOnline && route.fits(request))
            return Responder(route.responder)(request);
    return Reply::fail();
}

} // namespace rummy::test
