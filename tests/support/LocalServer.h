#pragma once

#include "devserver/Server.h"
#include "devserver/web/Listener.h"
#include "platform/Options.h"
#include "support/FakeNetwork.h"

namespace rummy::test {

/// The development server inside the test, on the test's clock, with a journal of all traffic.
/// The shortcuts concern the demo account; everything else is reached through `house`, `lobby` and `tables`.
class LocalServer : public devserver::Server {
public:
    using Channel = devserver::Channel;

    /// Answers every request and connection of the fake network. Routes that are added later win over it.
    explicit LocalServer(FakeNetwork& network, unsigned seed = 1);
    ~LocalServer() override;

    /// Also serves on a real TLS port. The options are for `useRealNetwork`.
    platform::Options listenOnLoopback();

    /// The game with the lowest bet of that type, size and currency.
    const devserver::Stakes& game(std::string_view type, int seats,
                                  const std::string& currency = devserver::CHIPS) const;
    /// Decides the cards of the next deal that has not begun. A deal begins with its toss or its cut.
    void stack(devserver::StackedDeal deal) { house.stackedDeals.push_back(std::move(deal)); }

    /// The table that the player has opened, or else has a seat at; null if there is none.
    devserver::Table* table();
    /// The player's seat at that table; null if there is none.
    devserver::Player* player();
    /// The state of that table; empty if there is none.
    std::string_view state();
    bool isPlayersTurn();
    /// The player's true hand, as arranged on the server.
    rules::CardGroups hand();
    double balance(const std::string& currency = devserver::CHIPS);

    /// For the player's turn: the pile ("open" or "closed") that a sound player picks from, and, after the
    /// pick, how that player ends the turn.
    std::string soundPile();
    devserver::Advice soundDiscard();

    /// The data of each message of that class; the parameters of each call of that remote method; or the form
    /// of each request for that path.
    std::vector<core::Json> received(std::string_view name) const;
    /// The data of each message of that class that went out; error packets are named "error".
    std::vector<core::Json> sent(std::string_view name) const;
    void clearJournal();

    /// Each acts on every open connection of the kind.
    void send(Channel channel, std::string_view messageClass, const core::Json& data);
    void sendError(Channel channel, const std::string& message, const std::string& code);
    void drop(Channel channel);
    void stall(Channel channel);

    /// Whether the client has heard all that its table has to say: the connection works and is silent.
    bool isHeard();

    /// How long a socket's bytes travel, either way. Set it while nothing is on its way.
    platform::Seconds latency{};

private:
    Reply respond(const SeenRequest& request);
    void serve(FakeConnection& socket);
    void carry(platform::Callback arrive);

    FakeNetwork& _network;
    std::map<FakeConnection*, platform::Owned<devserver::Connection>> _streams;
    std::optional<devserver::Listener> _listener;
    int _piecesOnTheirWay = 0;
};

/// "h2,h3,h4" as cards.
rules::CardGroup cards(std::string_view text);

} // namespace rummy::test
