/*
 * Writes the points and money of a game into its record. storeScoreData rebuilds the score from
 * scratch and runs each player's points through a RoundTally, which also yields the scoreboard.
 * The winners, split and rejoin steps then amend that score in place: they look up players or
 * offers by id and change nothing when the id is not there, so they take effect after the score
 * they belong to.
 */
#include "table/controller/store/ResultSteps.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "table/TableContext.h"
#include "table/controller/store/RoundTally.h"
#include "table/controller/store/WireValues.h"

#include <algorithm>

namespace rummy::table {

using namespace core;
using model::PlayerScoreVO;
using model::RummyGameVO;

namespace {

bool isShowingScore(const RummyGameVO& game) {
    return game.stateVO.state == rules::RummyEnums::STATE_SCORE;
}

/// A score that comes in any other state is that of the game before the current one. 0 when there is none.
int scoredGame(const RummyGameVO& game) {
    // With game id "3" the answer is 3 while the score is showing and 2 in another state. With id
    // "0" it is 0 either way, since the lower bounds keep the result from going negative.
    const int current = parseInt(game.gameIdVO.gameId);
    return isShowingScore(game) ? std::max(current, 0) : std::max(current, 1) - 1;
}

Json::array_t withOwnEntryFirst(Json::array_t entries) {
    // The ids are compared in lower case, so a difference in case does not hide the player's own
    // entry. Rotating keeps the others in cyclic order: A, B, own, C becomes own, C, A, B. If
    // there is no own entry, the search ends at the end of the list and the rotation leaves it as
    // it was.
    const auto own = std::ranges::find(entries, toLower(Global::alias),
                                       [](const Json& entry) { return toLower(textAt(entry, "id")); });
    std::ranges::rotate(entries, own);
    return entries;
}

PlayerScoreVO toPlayerScore(const Json& entry, int gameNumber) {
    return {.id = textAt(entry, "id"),
            .state = textAt(entry, "state"),
            .gameResult = textAt(entry, "game_result"),
            .meldGroup = toCardGroups(member(entry, "meld_groups")),
            .meldMethod = textAt(entry, "meld_method"),
            .gamePoints = textAt(member(entry, "game_points"), std::to_string(gameNumber)),
            .initialPlayerPoints = intAt(entry, "initial_player_points"),
            .lockedAmount = amountAt(entry, "locked_amount"),
            .canRefill = flagAt(entry, "can_refill"),
            .canSplit = flagAt(entry, "can_split"),
            .canRejoin = flagAt(entry, "can_rejoin"),
            .dealBenfit = flagAt(entry, "deal_show_benefit")};
}

void setTotal(RummyGameVO& game, const std::string& playerId, double total) {
    for (auto& player : game.scoreVO.playersScore)
        if (player.id == playerId)
            player.totalScore = total;
}

} // namespace

void storePotData(RummyGameVO& game, const Json& data) {
    readAmount(game.potVO.collectedAmount, member(data, "collected_amount"));
    readAmount(game.potVO.winningAmount, member(data, "winning_amount"));
}

void storeAmountInfoData(RummyGameVO& game, const Json& data) {
    game.dropAndGoRefundData = member(data, "amount");
}

void storeScoreData(RummyGameVO& game, const Json& data) {
    auto& score = game.scoreVO;
    // Assigning a whole new record also empties the lists of players and split offers, so a
    // repeated message does not append to those of the one before.
    score = {.rejoinScore = numberAt(data, "rejoin_score"),
             .endOfRound = flagAt(data, "end_of_round"),
             .openJoker = textAt(data, "open_joker")};
    for (const auto& [playerId, share] : members(member(data, "split_winnings")))
        readAmount(score.splitInfo.emplace_back(model::SplitInfoVO{.playerId = playerId}).winningAmt, share);

    // Read from the state and game id as they stand now, so both must be stored before the score
    // is.
    const int gameNumber = scoredGame(game);
    RoundTally tally(gameNumber);
    // The order set here is also the column order of the scoreboard, because the tally keeps
    // players in the order they are added.
    for (const Json& entry : withOwnEntryFirst(elements(member(data, "score")))) {
        auto& player = score.playersScore.emplace_back(toPlayerScore(entry, gameNumber));
        player.totalScore =
            tally.addPlayer(player.id, player.initialPlayerPoints, member(entry, "game_points"));
    }
    game.scoreboardVO = tally.scoreboard();
}

void storeWinnersData(RummyGameVO& game, const Json& data) {
    game.winnersVO = {.reason = textAt(data, "reason")};
    for (const Json& entry : elements(member(data, "winners_details"))) {
        const model::WinnerDetailVO player{.id = textAt(entry, "id"),
                                           .isWinner = flagAt(entry, "is_winner"),
                                           .wagering = amountAt(entry, "wagering_amount"),
                                           .winningAmt = amountAt(entry, "winning_amount")};
        // At a points table the total becomes money: a winner with 80 shows 80, a loser who
        // wagered 20 shows -20. This replaces the total that the tally worked out.
        if (game.tableConfigVO.isPointsTable())
            setTotal(game, player.id, player.isWinner ? player.winningAmt.amount : -player.wagering.amount);
        game.winnersVO.winners.push_back(player);
    }
}

void storeSplitData(RummyGameVO& game, const Json& data) {
    if (!isShowingScore(game))
        return;
    // Agreement is only ever added: an offer already agreed stays so when a later message names
    // other players.
    for (const Json& agreedPlayer : data)
        for (auto& offer : game.scoreVO.splitInfo)
            offer.isAgreed |= offer.playerId == toText(agreedPlayer);
}

void storeRejoinData(RummyGameVO& game, const Json& data) {
    const auto playerId = textAt(data, "player_id");
    if (playerId.empty())
        return;
    game.rejoinVO.playerID = playerId;
    // The rejoin score comes from the latest score message; this message does not carry it.
    setTotal(game, playerId, game.scoreVO.rejoinScore);
    logTable("Incoming Rejoin message for player id :" + playerId + " round id: " + game.roundVO.roundId +
             " gameId : " + game.gameIdVO.gameId);
}

} // namespace rummy::table
