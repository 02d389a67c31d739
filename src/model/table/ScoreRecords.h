#pragma once

#include "model/table/AmountVO.h"
#include "rules/CardId.h"

#include <limits>
#include <string>
#include <vector>

namespace rummy::model {

/// The pot of the current round.
struct PotVO {
    AmountVO winningAmount;
    AmountVO collectedAmount;
};

/// One player's result of the scored game.
struct PlayerScoreVO {
    std::string id;
    std::string state;
    /// "winner", "melded", "undying", "dropped", "wrong_show" or "show_timeout".
    std::string gameResult;
    rules::CardGroups meldGroup;
    /// "Auto" when the server laid the cards out.
    std::string meldMethod;
    /// The points of the scored game; empty when the player has none.
    std::string gamePoints;
    /// The running total; on a points table, once the winners are known, the amount won or lost.
    double totalScore = 0;
    int initialPlayerPoints = 0;
    AmountVO lockedAmount;
    bool canRefill = false;
    bool canSplit = false;
    bool canRejoin = false;
    /// The deal-show benefit applies to this player.
    bool dealBenfit = false;

    bool isWinner() const {
        return gameResult == "winner" || gameResult == "undying" ||
               (gameResult == "melded" && gamePoints == "0");
    }
};

/// One player's share of an offered split of the pot.
struct SplitInfoVO {
    std::string playerId;
    AmountVO winningAmt;
    bool isAgreed = false;
};

/// The score of the last finished game; its lists are empty until the round has one.
struct ScoreVO {
    /// The player's own entry first, then the others in the server's order, wrapping around.
    std::vector<PlayerScoreVO> playersScore;
    std::vector<SplitInfoVO> splitInfo;
    /// The total with which a player would rejoin.
    double rejoinScore = std::numeric_limits<double>::quiet_NaN();
    bool endOfRound = false;
    rules::CardId openJoker;
};

/// What one player staked and won.
struct WinnerDetailVO {
    std::string id;
    bool isWinner = false;
    AmountVO wagering;
    AmountVO winningAmt;
};

/// The outcome of a finished round, with winners and losers in the server's order.
struct WinnersVO {
    std::string reason;
    std::vector<WinnerDetailVO> winners;
};

/// One player's entry in a scoreboard row; the texts are empty without points in that game.
struct ScoreboardCellVO {
    std::string playerid;
    /// The points of the game; in a rejoin row, the total after it.
    std::string gamePoints;
    std::string totalPoint;
    bool isPlayerRejoin = false;
    bool isPlayerOutOfRound = false;
};

/// One game of the scoreboard, or the rejoins that followed it.
struct ScoreboardRowVO {
    /// k for game k, -k for the rejoin row after it.
    int gameID = 0;
    /// One cell per entry of the scoreboard's `playerList`.
    std::vector<ScoreboardCellVO> rowInfo;
};

/// The games of the round so far; empty until the round has a score.
struct ScoreboardVO {
    /// Ascending, each rejoin row right after its game.
    std::vector<ScoreboardRowVO> scoreboard;
    std::vector<std::string> playerList;
    std::vector<std::string> playerTotals;
};

} // namespace rummy::model
