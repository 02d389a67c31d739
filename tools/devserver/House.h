#pragma once

#include "devserver/Accounts.h"
#include "devserver/game/Piles.h"

#include <deque>
#include <random>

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
};

} // namespace rummy::devserver
