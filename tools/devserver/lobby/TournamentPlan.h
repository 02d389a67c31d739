#pragma once

#include "devserver/game/Stakes.h"

#include <optional>
#include <vector>

namespace rummy::devserver {

/// The terms of a tournament, which hold for each of its rounds. Fees and prizes are cash.
struct TournamentPlan {
    struct Level {
        /// The value of a point, in tournament chips.
        Money bet = 0;
        /// What a player starts or rejoins with.
        Money chips = 0;
        /// None where there is no rejoining.
        std::optional<Money> rejoinFee;
    };

    /// What each rank from `first` to `last` wins: a fixed amount, or a share of the entry fees.
    struct Prize {
        int first = 0;
        int last = 0;
        Money amount = 0;
        int percent = 0;

        Money outOf(Money pot) const { return amount + pot * percent / 100; }
    };

    static constexpr int CAPACITY = 18;
    static constexpr platform::Seconds LEVEL = 180s;
    static constexpr platform::Seconds GAP = 20s;
    /// No deal starts this close to the end of a level.
    static constexpr platform::Seconds QUIET_TIME = 60s;

    int id = 0;
    /// One of the client's tournament tabs.
    std::string type;
    Money entryFee = 0;
    bool isForFreePlayers = false;
    platform::Seconds announcement{};
    platform::Seconds registration{};
    std::vector<Prize> prizes;
    std::vector<Level> levels;

    /// Levels count from 1.
    const Level& level(int number) const { return levels.at(static_cast<std::size_t>(number - 1)); }
    int lastLevel() const { return static_cast<int>(levels.size()); }
    Stakes stakesAt(int levelNumber) const;

    Json toConfig() const;
    /// The prizes by rank. Shares stay shares until the pot is known.
    Json prizesJson(std::optional<Money> pot) const;
    /// For the Instructions tab.
    std::string helpHtml() const;
};

/// The ids of the tournaments on offer.
inline constexpr int FREE_TOURNAMENT = 101;
inline constexpr int PAID_TOURNAMENT = 102;
inline constexpr int NEWCOMERS_TOURNAMENT = 103;
inline constexpr int ANNOUNCED_TOURNAMENT = 104;

const std::vector<TournamentPlan>& tournamentPlans();

} // namespace rummy::devserver
