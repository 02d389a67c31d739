#pragma once

#include <limits>
#include <map>
#include <string>

namespace rummy::model {

/// One level of a tournament.
struct TourneyLevelVO {
    int levelID = 0;
    /// The tournament chips that a player needs to play this level.
    int qualifyChips = 0;
    /// The cash price of a rejoin; not a number when a rejoin is free.
    double rejoinAmt = std::numeric_limits<double>::quiet_NaN();
    bool should_allow_rejoin = false;
    /// Times are in seconds.
    double duration = std::numeric_limits<double>::quiet_NaN();
    double gap_after_finish = std::numeric_limits<double>::quiet_NaN();
    double level_end_quite_time = std::numeric_limits<double>::quiet_NaN();
    /// Amounts are in tournament chips.
    double minimum_lock_amount = std::numeric_limits<double>::quiet_NaN();
    double betAmt = std::numeric_limits<double>::quiet_NaN();
};

/// One player's standing in a tournament.
struct TourneyPlayerRanksVO {
    int accountID = 0;
    int rank = 0;
    int chips = 0;
};

/// A tournament as the player sees it from one of its tables.
struct TourneyVO {
    std::string hash_key;
    std::string tourneyID;
    std::string roundID;
    std::string tourneyDispalyID;
    std::string type;
    double prize = std::numeric_limits<double>::quiet_NaN();

    std::string serverID;
    /// "Waiting" while the player has no table.
    std::string tableID;

    /// The states are in lower case.
    std::string state;
    std::string displayState;
    /// Seconds left in `state` at `stateUpdateTime`, which is in epoch milliseconds.
    double stateTimeLeft = std::numeric_limits<double>::quiet_NaN();
    double stateUpdateTime = std::numeric_limits<double>::quiet_NaN();

    std::string playerState;
    /// A rejoin offer is pending.
    bool isRejoinAnnounced = false;

    int levelID = 0;
    std::map<int, TourneyLevelVO> levelsDic;
    /// The number of levels.
    int lastLevel = 0;

    /// By account id; empty until the first rank update.
    std::map<std::string, TourneyPlayerRanksVO> playersRankDic;
    int playerRank = 0;

    std::string displayLevelID() const { return "Level " + std::to_string(levelID); }
};

} // namespace rummy::model
