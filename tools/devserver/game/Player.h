#pragma once

#include "devserver/Accounts.h"
#include "devserver/game/Hand.h"
#include "platform/Task.h"
#include "rules/RummyEnums.h"

#include <map>
#include <optional>

namespace rummy::devserver {

using rules::RummyEnums;

/// Somebody who has, or in this round had, a seat at a table.
struct Player {
    struct Discard {
        CardId card;
        bool wasPicked = false;
    };

    /// How the player came out of a deal.
    struct Result {
        /// "winner", "undying" (the last one left), "melded", "dropped" or "wrong_show".
        std::string_view word;
        int points = 0;
        bool wasMeldedAutomatically = false;
        bool isHalved = false;
    };

    Account& account;
    int seat = 0;
    std::string_view state = RummyEnums::PLAYERSTATE_RESERVED;
    bool hasLeft = false;
    platform::Slot reservation;

    /// What the player has on the table, and gets back on leaving.
    Money locked = 0;
    /// What the player has put into this round's pot.
    Money wagered = 0;
    /// The points with which the player starts the round.
    int initialPoints = 0;
    /// By the number of the deal. The points added by a rejoin after deal k stand under -k.
    std::map<int, int> points;

    Hand hand;
    std::vector<Discard> discards;
    bool hasHadTurn = false;
    bool wasWaitedFor = false;
    /// Turns in a row that the server has played for this person.
    int autoPlays = 0;
    /// None while the player is still in the deal.
    std::optional<Result> result;

    const std::string& alias() const { return account.alias; }
    bool isPerson() const { return !account.isComputer; }
    bool isReserved() const { return state == RummyEnums::PLAYERSTATE_RESERVED; }
    bool isInRound() const { return !hasLeft && state != RummyEnums::PLAYERSTATE_OUTOFROUND; }

    int total() const {
        int sum = initialPoints;
        for (const auto& [deal, value] : points)
            sum += value;
        return sum;
    }
};

using Players = std::vector<Player*>;

} // namespace rummy::devserver
