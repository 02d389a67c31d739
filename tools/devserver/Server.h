#pragma once

#include "devserver/web/Connection.h"
#include "devserver/web/Site.h"

namespace rummy::devserver {

struct Settings {
    /// The client's package: the source of the lobby's games and of the game files.
    std::filesystem::path package;
    /// The same seed and the same moves give the same game.
    unsigned seed = 1;
    std::string demoAlias = "demo";
    std::string demoPassword = "rummy123";
};

/// A stand-in for the operator's servers, with all its state in memory. It runs on the current clock, and
/// knows nothing of sockets: a `Listener`, or a test, brings it byte streams.
class Server : public platform::Object {
public:
    explicit Server(const Settings& settings);

    platform::Owned<Connection> accept(Wire wire);
    /// The open connections of one kind.
    std::vector<Connection*> connections(Channel channel);

    House house;
    Account& demo;
    Journal journal;
    Tables tables{house};
    Lobby lobby;
    Site site;
    /// While set, whoever brings streams turns new ones away.
    bool isRefusing = false;

private:
    std::vector<platform::Ref<Connection>> _connections;
};

} // namespace rummy::devserver
