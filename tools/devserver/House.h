#pragma once

#include "devserver/Accounts.h"
#include "devserver/Journal.h"
#include "devserver/game/Piles.h"

#include <deque>
#include <random>
#include <set>

namespace rummy::devserver {

enum class ComputerStyle {
    /// Plays to win.
    Sound,
    /// Throws away whatever it draws, and so never shows. Five of them may hold the very cards that a person
    /// needs.
    Passive,
    /// Drops at its first turn.
    Timid,
};

/// What every table shares. The defaults make a fair game; tests may change them at any time.
struct House {
    Accounts accounts;
    std::mt19937 random;

    ComputerStyle computerStyle = ComputerStyle::Sound;
    /// How many computer players join a person, if the seats are there.
    int computersPerTable = 5;
    /// The seat that a join reserves, if it is free.
    int preferredSeat = 0;
    /// What a drop and go finds: "equal", "higher" or "new".
    std::string dropAndGoOffer = "equal";
    /// Used up, one each, by the next deals in which a person takes part.
    std::deque<StackedDeal> stackedDeals;

    // The sockets.

    /// The share of players coming back to a table who hear its game before its configuration, as the
    /// operator's servers may send it. Drawn from `random`.
    double gameBeforeConfigShare = 0.5;
    /// Each socket of these kinds, open or new, holds what it hears and what it would say until its kind is
    /// taken out again, as a server that hangs.
    std::set<Channel> hangingSockets;
};

} // namespace rummy::devserver
