#pragma once

#include "core/JsonFwd.h"
#include "model/table/ScoreRecords.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummy::table {

/// Adds up the players' points of a round, game by game, and lays them out as its scoreboard.
class RoundTally {
public:
    /// Games after `lastGame` are left out.
    explicit RoundTally(int lastGame) : _lastGame(lastGame) {}

    /// Adds the next column, and answers the player's total. In `gamePoints` the key k holds the points of
    /// game k, and -k the points added by a rejoin after it.
    int addPlayer(const std::string& id, int initialPoints, const core::Json& gamePoints);

    model::ScoreboardVO scoreboard() const;

private:
    struct Game {
        int points = 0;
        int total = 0;
        std::optional<int> totalAfterRejoin;
    };
    struct Player {
        std::string id;
        int total = 0;
        std::map<int, Game> games;

        model::ScoreboardCellVO gameCell(int number) const;
        model::ScoreboardCellVO rejoinCell(int number) const;
    };

    int _lastGame;
    std::vector<Player> _players;
    /// The games in which anybody has points, and whether anybody rejoined after them.
    std::map<int, bool> _hasRejoinAfter;
};

} // namespace rummy::table
