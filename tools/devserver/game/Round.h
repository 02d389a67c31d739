#pragma once

#include "devserver/game/Deal.h"

#include <set>

namespace rummy::devserver {

/// The books of one game, from the first deal to its winners: points, the pot, rejoins and the split.
class Round {
public:
    /// Puts the entry fees of a pool or deals game into the pot.
    Round(const Stakes& stakes, std::vector<std::shared_ptr<Player>> players);

    /// Those who are dealt in next, in seat order.
    Players contenders() const;
    int dealsPlayed() const { return _dealsPlayed; }
    bool isOver() const;
    Money pot() const;

    /// On a points table, moves what the player has lost in this deal into the pot.
    void charge(Player& player);
    /// Books the results, puts out whoever has reached the limit, and works out the offers.
    void score(const Deal& deal);
    /// Shares out the pot, onto the winners' seats.
    void payWinners();

    bool canRejoin(const Player& player) const;
    bool canSplit(const Player& player) const { return _shares.contains(player.seat); }
    /// Both refuse a player who has no such offer.
    void rejoin(Player& player);
    void agreeToSplit(const Player& player);
    bool isSplitAgreed() const { return !_shares.empty() && _agreed.size() == _shares.size(); }
    void withdrawSplit();

    /// The data of the last "score" and of the "winners" message; null until there is one.
    const Json& scoreJson() const { return _score; }
    const Json& winnersJson() const { return _winners; }

private:
    int rejoinScore() const;
    void offerSplit();
    Json entryJson(const Player& player, bool wasDealtIn) const;
    Players leaders() const;

    const Stakes& _stakes;
    /// Those who have left stay in the books.
    std::vector<std::shared_ptr<Player>> _players;
    int _dealsPlayed = 0;
    /// By seat.
    std::map<int, Money> _shares;
    std::set<int> _agreed;
    Json _score;
    Json _winners;
};

} // namespace rummy::devserver
