/*
 * Sends messages to the connected peers, matching accounts by address rather than by id or name.
 */
#include "devserver/Audience.h"

#include <algorithm>

namespace rummy::devserver {

bool Audience::includes(const Account& account) const {
    return std::ranges::find(_peers, &account, &Peer::account) != _peers.end();
}

void Audience::broadcast(std::string_view messageClass, const Json& data) const {
    for (Peer* peer : _peers)
        peer->send(messageClass, data);
}

// An account with several connections gets the message on each; a peer without an account never
// matches.
void Audience::tell(const Account& account, std::string_view messageClass, const Json& data) const {
    for (Peer* peer : _peers)
        if (peer->account == &account)
            peer->send(messageClass, data);
}

} // namespace rummy::devserver
