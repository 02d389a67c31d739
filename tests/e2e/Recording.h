#pragma once

#include "devserver/Journal.h"

namespace rummy::test {

/// One message of a server, with the kind of connection that it came by.
using Message = devserver::Journal::Entry;
/// All that one player was sent, in order.
using Recording = std::vector<Message>;

/// What the demo account hears in whole games at the local server: pool with a rejoin and a split, deals,
/// points with a refill and a drop and go, a game that it only watches, and a tournament.
const std::vector<Recording>& recordedGames();

} // namespace rummy::test
