/*
 * Joins the development server to the fake network. A web request goes through respond to the site
 * and comes back as a Reply; a socket gets a Connection in _streams, and its bytes and closes
 * travel both ways through carry, which adds the latency. The shortcuts further down read the
 * server's own state or journal, so tests can compare it with what the client shows.
 */
#include "support/LocalServer.h"

#include "support/qt/Toolkit.h"

namespace rummy::test {
namespace {

constexpr std::string_view ORIGIN = "https://localhost";
constexpr std::uint16_t HTTPS_PORT = 443;

std::vector<core::Json> dataNamed(const std::vector<devserver::Journal::Entry>& entries,
                                  std::string_view name) {
    std::vector<core::Json> found;
    for (const auto& entry : entries)
        if (entry.name == name)
            found.push_back(entry.data);
    return found;
}

// Throws instead of returning null, so a test that asks for advice between deals stops with a
// clear reason.
const devserver::Deal& runningDeal(const devserver::Table* table) {
    if (!table || !table->deal())
        throw std::logic_error("the player is in no deal");
    return *table->deal();
}

} // namespace

LocalServer::LocalServer(FakeNetwork& network, unsigned seed)
    : Server({.package = packageDirectory(), .seed = seed}), _network(network) {
    journal.isKept = true;
    // The route stays in the network after this object is gone, so it holds a Ref that turns null
    // and then fails the request. onConnection holds a bare this and is cleared in the destructor
    // instead.
    network.route(std::string(ORIGIN), [server = platform::Ref(this)](const SeenRequest& request) {
        return server ? server->respond(request) : Reply::fail();
    });
    network.onConnection = [this](FakeConnection& socket) { serve(socket); };
}

LocalServer::~LocalServer() {
    _network.onConnection = nullptr;
    for (const auto& [socket, stream] : _streams) {
        // Both handlers use this object, and onClosed erases from the map being walked, so they go
        // before the close.
        socket->onReceived = nullptr;
        socket->onClosed = nullptr;
        socket->close();
    }
}

platform::Options LocalServer::listenOnLoopback() {
    const auto certificates = buildDirectory() / "devserver";
    _listener.emplace(*this, certificates);
    return {.portMap = {{HTTPS_PORT, _listener->port()}}, .caFile = certificates / "authority.pem"};
}

Reply LocalServer::respond(const SeenRequest& request) {
    if (isRefusing)
        return Reply::fail();
    devserver::Response response = site.respond({.isPost = request.method == SeenRequest::Method::Post,
                                                 .target = request.url.substr(ORIGIN.size()),
                                                 .body = request.body});
    if (response.isWithheld)
        return Reply::stall();
    return {std::move(response.body), response.status, response.delay};
}

void LocalServer::serve(FakeConnection& socket) {
    if (isRefusing)
        return socket.fail();
    const auto write = [this, &socket](std::string_view bytes) {
        // The bytes are copied, since the view may be gone when a delayed piece arrives.
        carry([&socket, sent = std::string(bytes)] { socket.send(sent); });
    };
    const auto close = [this, &socket] { carry([&socket] { socket.close(); }); };
    _streams[&socket] = accept({.write = write, .close = close});
    socket.onReceived = [this, &socket] {
        // Emptying received now keeps the next write from carrying the same bytes again.
        carry([this, &socket, bytes = std::exchange(socket.received, {})] {
            _streams.at(&socket)->receive(bytes);
        });
    };
    socket.onClosed = [this, &socket] { carry([this, &socket] { _streams.erase(&socket); }); };
    // Comes last, so that the stream and both handlers are in place before the client may write.
    socket.accept();
}

void LocalServer::carry(platform::Callback arrive) {
    // Without latency a piece arrives within the call and is not counted.
    if (latency == platform::Seconds::zero())
        return arrive();
    ++_piecesOnTheirWay;
    after(latency, [this, arrive = std::move(arrive)] {
        // Counted off before arrival, while an answer sent from within arrive is counted anew.
        // With 50ms of latency, a client write arrives at 50ms and an immediate answer at 100ms.
        --_piecesOnTheirWay;
        arrive();
    });
}

bool LocalServer::isHeard() {
    const auto open = connections(Channel::Table);
    // all_of holds for an empty range, so having no table connection must be ruled out by itself.
    return _piecesOnTheirWay == 0 && !open.empty() &&
           std::ranges::all_of(open, &devserver::Connection::isAnswering);
}

const devserver::Stakes& LocalServer::game(std::string_view type, int seats,
                                           const std::string& currency) const {
    // The first match wins, so the promise of the lowest bet rests on the order in which the lobby
    // lists its games.
    for (const devserver::Stakes& game : lobby.games())
        if (game.type == type && game.seats == seats && game.currency == currency)
            return game;
    throw std::invalid_argument("the lobby has no such game");
}

devserver::Table* LocalServer::table() {
    if (devserver::Table* opened = tables.withId(demo.openTable))
        return opened;
    return tables.find([this](const devserver::Table& table) { return table.room().find(demo); });
}

devserver::Player* LocalServer::player() {
    return table() ? table()->room().find(demo) : nullptr;
}

std::string_view LocalServer::state() {
    return table() ? table()->room().state() : std::string_view();
}

bool LocalServer::isPlayersTurn() {
    // A seat implies a table, so after player() the table can be read without a check; the play
    // state is taken to imply a deal.
    return state() == rules::RummyEnums::STATE_PLAY && player() && table()->deal()->current() == player();
}

rules::CardGroups LocalServer::hand() {
    return player() ? player()->hand.groups() : rules::CardGroups();
}

double LocalServer::balance(const std::string& currency) {
    return devserver::amountJson(demo.wallet[currency]);
}

std::string LocalServer::soundPile() {
    const devserver::Piles& piles = runningDeal(table()).piles();
    const bool wantsOpen = devserver::wantsOpenCard(rules::flatten(hand()), piles.openCard(), piles.jokers(),
                                                    runningDeal(table()).isFirstPick());
    return wantsOpen ? "open" : "closed";
}

devserver::Advice LocalServer::soundDiscard() {
    return devserver::adviseDiscard(rules::flatten(hand()), runningDeal(table()).piles().jokers());
}

std::vector<core::Json> LocalServer::received(std::string_view name) const {
    return dataNamed(journal.received, name);
}

std::vector<core::Json> LocalServer::sent(std::string_view name) const {
    return dataNamed(journal.sent, name);
}

void LocalServer::clearJournal() {
    journal.received.clear();
    journal.sent.clear();
}

void LocalServer::send(Channel channel, std::string_view messageClass, const core::Json& data) {
    for (devserver::Connection* connection : connections(channel))
        connection->send(messageClass, data);
}

void LocalServer::sendError(Channel channel, const std::string& message, const std::string& code) {
    for (devserver::Connection* connection : connections(channel))
        connection->sendError({message, code});
}

void LocalServer::drop(Channel channel) {
    std::ranges::for_each(connections(channel), &devserver::Connection::drop);
}

void LocalServer::stall(Channel channel) {
    std::ranges::for_each(connections(channel), &devserver::Connection::stall);
}

rules::CardGroup cards(std::string_view text) {
    return rules::flatten(rules::fromHandText(text));
}

} // namespace rummy::test
