#pragma once

#include "core/JsonFwd.h"

#include <string>
#include <vector>

// What the tournament panel lists, read from a round's row.
namespace rummy::lobby {

struct LevelItem {
    std::string level;
    /// "10:00-10:15", in local time.
    std::string schedule;
    std::string bet;
    std::string qualify;
    std::string rebuy;
};

struct PrizeItem {
    std::size_t position = 0;
    std::string prize;
};

/// A line of the leaderboard, or of the winners, who also have an amount.
struct StandingItem {
    int rank = 0;
    std::string player;
    std::string amount;
    std::string chips;
    std::string level;
};

/// One prize for each position, in order. Ranges stay ranges, since the server may name any number of ranks.
class PrizeList {
public:
    void add(int firstRank, int lastRank, std::string prize);

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    PrizeItem at(std::size_t index) const;

private:
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
        std::string prize;
    };

    std::vector<Range> _ranges;
    std::size_t _size = 0;
};

std::vector<LevelItem> levelsOf(const core::Json& row);
PrizeList prizesOf(const core::Json& row);
std::vector<StandingItem> winnersOf(const core::Json& row);
std::vector<StandingItem> leaderboardOf(const core::Json& row);

/// The value of a point at that level; empty when the round has no such level.
std::string betAt(const core::Json& row, const std::string& level);

} // namespace rummy::lobby
