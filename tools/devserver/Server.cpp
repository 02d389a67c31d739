/*
 * Assembles the server's parts and keeps track of its connections. The caller of accept owns the
 * connection, while the server holds a reference that turns null once it is gone.
 */
#include "devserver/Server.h"

#include "platform/storage/Files.h"

namespace rummy::devserver {
namespace {

constexpr Money DEMO_CASH = 5000 * WHOLE;

Json readGames(const std::filesystem::path& package) {
    // Every skin ships the same list.
    const auto file = package / "fenwa" / "tables.json";
    if (auto games = core::parseJson(platform::readFile(file).bytes))
        return std::move(*games);
    throw std::runtime_error("cannot read " + file.string());
}

} // namespace

// Members are built in the order of their declaration, so the house must stay ahead of the demo
// account that lives in it, and of the tables.
Server::Server(const Settings& settings)
    : house{.random = std::mt19937(settings.seed)},
      demo(
          house.accounts.add(settings.demoAlias, settings.demoPassword, settings.demoAlias + "@example.com")),
      lobby(house, tables, readGames(settings.package)), site(house, lobby, journal, settings.package) {
    demo.wallet[CASH] = DEMO_CASH;
}

platform::Owned<Connection> Server::accept(Wire wire) {
    // Clears out references to vanished connections, so the list does not grow with every visitor.
    std::erase_if(_connections, [](const auto& connection) { return !connection; });
    auto connection = platform::makeOwned<Connection>(*this, std::move(wire));
    _connections.emplace_back(*connection);
    return connection;
}

std::vector<Connection*> Server::connections(Channel channel) {
    std::vector<Connection*> found;
    // Connections may have gone since the last accept, hence the null test.
    for (const auto& connection : _connections)
        if (connection && connection->isOpen() && connection->channel() == channel)
            found.push_back(connection.get());
    return found;
}

} // namespace rummy::devserver
