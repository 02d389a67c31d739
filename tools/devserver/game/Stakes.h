#pragma once

#include "devserver/Protocol.h"
#include "platform/Time.h"

namespace rummy::devserver {

inline constexpr int FULL_POINTS = 80;
inline constexpr int RAKE_PERCENT = 10;
inline constexpr int MOST_AUTO_PLAYS = 3;

/// How long each stage of a game lasts.
struct Pace {
    using Seconds = platform::Seconds;

    static constexpr Seconds RESERVATION = 60s;
    static constexpr Seconds COMPUTERS_ARRIVE = 1s;
    static constexpr Seconds COUNTDOWN = 5s;
    static constexpr Seconds TOSS = 3s;
    static constexpr Seconds CUT = 10s;
    /// The client's cut animation.
    static constexpr Seconds AFTER_CUT = 1.5s;
    /// The client shows the last 15 s of a turn as extra time.
    static constexpr Seconds TURN = 45s;
    static constexpr Seconds EXTRA_TIME = 15s;
    static constexpr Seconds RECONNECT = 45s;
    /// Before each move of a computer player: longer than the client's glide of the move before.
    static constexpr Seconds THINK = 1s;
    /// The client's deal animation.
    static constexpr Seconds FIRST_THINK = 2.5s;
    static constexpr Seconds RESHUFFLE = 2s;
    static constexpr Seconds SCORE = 10s;
    /// The score, while a person may rejoin, split or refill.
    static constexpr Seconds SCORE_WITH_OFFER = 20s;
    static constexpr Seconds AFTER_SPLIT = 2s;
    static constexpr Seconds WINNERS = 15s;
};

/// What is played at a table and for how much: one row of the lobby, or one level of a tournament.
struct Stakes {
    /// The lobby's 64-bit key; empty in a tournament.
    std::string key;
    std::string type;
    int seats = 6;
    std::string currency;
    /// The entry fee, or the value of a point.
    Money bet = 0;
    /// The lobby's group of tables, or the tournament.
    int tournamentId = 0;
    /// 0 outside tournaments.
    int level = 0;

    /// Reads the `config` of a lobby row, or the `table_config` of a join.
    static Stakes fromConfig(const Json& config);

    bool isPoints() const;
    bool isTournament() const { return level > 0; }
    bool hasJokers() const;
    /// The total that puts a player out of a pool game; 0 for other games.
    int poolLimit() const;
    /// The length of a deals game; 0 for other games.
    int deals() const;
    bool allowsDrop() const { return deals() == 0; }
    int firstDropPoints() const { return poolLimit() == 201 ? 25 : 20; }
    int middleDropPoints() const { return 2 * firstDropPoints(); }

    Money minimumBuyIn() const { return isPoints() ? bet * FULL_POINTS : bet; }
    Money maximumBuyIn() const { return isPoints() ? 10 * minimumBuyIn() : bet; }
    Money afterRake(Money pot) const { return isTournament() ? pot : pot * (100 - RAKE_PERCENT) / 100; }

    Json amount(Money value) const { return amountMap(currency, value); }
    /// The `config` of a "table_config" message.
    Json toConfig() const;
};

} // namespace rummy::devserver
