/*
 * Builds a scoreboard in two passes. addPlayer is called once per player and works out that
 * player's running totals, noting in a shared map which games need a row; scoreboard then reads
 * those games back and asks each player for a cell. All players must be added before scoreboard is
 * called, since a later one can bring in further rows.
 */
#include "table/controller/store/RoundTally.h"

#include "core/Json.h"
#include "core/Numbers.h"

#include <algorithm>

namespace rummy::table {
namespace {

// Adding as doubles avoids the undefined behaviour of an int overflow; toInt32 brings the sum back
// to an int.
int addPoints(int total, int points) {
    return core::toInt32(static_cast<double>(total) + points);
}

} // namespace

int RoundTally::addPlayer(const std::string& id, int initialPoints, const core::Json& gamePoints) {
    auto& player = _players.emplace_back(Player{.id = id, .total = std::max(initialPoints, 0)});
    // The keys are walked, not counted up to: the number of the last game is the server's word.
    for (const auto& [key, points] : core::members(gamePoints))
        if (const int number = core::parseInt(key); number >= 1 && number <= _lastGame && !points.is_null())
            player.games[number].points = core::toInt(points);

    // The map runs in ascending game number, whatever the order of the keys, which the running
    // total depends on. Starting at 10 with "1": 40, "-1": 5 and "2": 30, game 1 totals 50, the
    // rejoin makes it 55, and game 2 ends at 85.
    for (auto& [number, game] : player.games) {
        game.total = player.total = addPoints(player.total, game.points);
        if (const auto& rejoinPoints = core::member(gamePoints, std::to_string(-number));
            !rejoinPoints.is_null())
            game.totalAfterRejoin = player.total = addPoints(player.total, core::toInt(rejoinPoints));
        // The index creates the entry even when nobody rejoined, and that entry is what gives the
        // game its row.
        _hasRejoinAfter[number] |= game.totalAfterRejoin.has_value();
    }
    return player.total;
}

model::ScoreboardVO RoundTally::scoreboard() const {
    model::ScoreboardVO board;
    for (const auto& player : _players) {
        board.playerList.push_back(player.id);
        board.playerTotals.push_back(std::to_string(player.total));
    }
    for (const auto& [number, hasRejoin] : _hasRejoinAfter) {
        model::ScoreboardRowVO gameRow{.gameID = number};
        model::ScoreboardRowVO rejoinRow{.gameID = -number};
        for (const auto& player : _players) {
            gameRow.rowInfo.push_back(player.gameCell(number));
            rejoinRow.rowInfo.push_back(player.rejoinCell(number));
        }
        board.scoreboard.push_back(std::move(gameRow));
        if (hasRejoin)
            board.scoreboard.push_back(std::move(rejoinRow));
    }
    return board;
}

model::ScoreboardCellVO RoundTally::Player::gameCell(int number) const {
    if (const auto game = games.find(number); game != games.end())
        return {.playerid = id,
                .gamePoints = std::to_string(game->second.points),
                .totalPoint = std::to_string(game->second.total)};
    // Without points for this game the cell stays blank. The player counts as out when the game
    // just before has nonzero points; a gap of two games or a zero does not mark it.
    const auto previous = games.find(number - 1);
    return {.playerid = id, .isPlayerOutOfRound = previous != games.end() && previous->second.points != 0};
}

model::ScoreboardCellVO RoundTally::Player::rejoinCell(int number) const {
    const auto found = games.find(number);
    if (found == games.end())
        return {.playerid = id};
    const Game& game = found->second;
    // In a row that exists for somebody else's rejoin, this player's total is carried over
    // unchanged.
    const auto points = std::to_string(game.totalAfterRejoin.value_or(game.total));
    return {.playerid = id,
            .gamePoints = points,
            .totalPoint = points,
            .isPlayerRejoin = game.totalAfterRejoin.has_value()};
}

} // namespace rummy::table
