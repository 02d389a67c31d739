#pragma once

#include "devserver/Accounts.h"

namespace rummy::devserver {

/// The far end of a lobby or table connection.
class Peer {
public:
    virtual void send(std::string_view messageClass, const Json& data) = 0;

    /// Null on a lobby connection that has named no session yet.
    Account* account = nullptr;

protected:
    ~Peer() = default;
};

/// Everybody who is connected to one table, or to the lobby.
class Audience {
public:
    void add(Peer& peer) { _peers.push_back(&peer); }
    void remove(Peer& peer) { std::erase(_peers, &peer); }

    const std::vector<Peer*>& peers() const { return _peers; }
    bool includes(const Account& account) const;

    void broadcast(std::string_view messageClass, const Json& data) const;
    void tell(const Account& account, std::string_view messageClass, const Json& data) const;

private:
    std::vector<Peer*> _peers;
};

} // namespace rummy::devserver
