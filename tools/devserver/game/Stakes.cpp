/*
 * Turns the JSON description of a table into Stakes and back, and derives the kind of game from
 * the type string. isPoints, poolLimit and deals tell the kinds apart, and toConfig bases its
 * limits, amounts and offers on their answers.
 */
#include "devserver/game/Stakes.h"

#include "core/Numbers.h"
#include "devserver/game/Piles.h"
#include "rules/RummyEnums.h"

namespace rummy::devserver {

using rules::RummyEnums;

Stakes Stakes::fromConfig(const Json& config) {
    Stakes stakes{.type = core::textAt(config, "type"),
                  .seats = core::intAt(config, "maximum_number_of_players"),
                  .tournamentId = core::intAt(config, "tournament_id")};
    // The type has to be read before this, since it decides which field holds the bet. The level
    // is not read and stays 0, so the result does not count as a tournament.
    const Json& bet = core::member(config, stakes.isPoints() ? "amount_per_point" : "initial_wager_amount");
    stakes.currency = core::hasValue(bet, CASH) ? CASH : CHIPS;
    stakes.bet = amountIn(bet, stakes.currency);
    return stakes;
}

bool Stakes::isPoints() const {
    return rules::isPointsGame(type);
}

bool Stakes::hasJokers() const {
    return type != RummyEnums::GAME_TYPE_NJSTRIKE;
}

int Stakes::poolLimit() const {
    return core::parseInt(type);
}

int Stakes::deals() const {
    // The number follows the prefix, so "best_of_3" gives 3.
    constexpr std::string_view PREFIX = "best_of_";
    return type.starts_with(PREFIX) ? core::parseInt(type.substr(PREFIX.size())) : 0;
}

Json Stakes::toConfig() const {
    const Json none = Json::object();
    const bool isPool = poolLimit() > 0;
    // On a points table with a bet of 5, the lock amounts are 5 * 80 = 400 and ten times that,
    // 4000. What does not apply is sent as an empty object, an empty list or null, so the same
    // keys are present for every kind of game.
    return {{"type", type},
            {"tournament_id", tournamentId},
            {"tournament_level_id", level},
            {"maximum_number_of_players", seats},
            {"minimum_players_to_start", 2},
            {"initial_wager_amount", isPoints() ? none : amount(bet)},
            {"amount_per_point", isPoints() ? amount(bet) : none},
            {"minimum_lock_amount", amount(minimumBuyIn())},
            {"maximum_lock_amount", amount(maximumBuyIn())},
            {"rejoin_amount", isPool ? amount(bet) : none},
            {"buyin_types", Json::array({currency})},
            {"rejoin_types", isPool ? Json::array({currency}) : Json::array()},
            {"rake", isTournament() ? 0 : RAKE_PERCENT / 100.0},
            {"no_of_packs", Piles::PACKS},
            {"joker_type", hasJokers() ? "normal" : "none"},
            {"initial_player_points", 0},
            {"maximum_round_points", isPool ? Json(poolLimit()) : Json()},
            {"maximum_number_of_games", deals() > 0 ? Json(deals()) : Json()},
            {"should_allow_drop", allowsDrop()},
            {"should_allow_rejoin", isPool},
            {"should_allow_split", isPool},
            {"should_allow_refill", isPoints() && !isTournament()},
            {"first_drop_points", firstDropPoints()},
            {"middle_drop_points", middleDropPoints()},
            {"full_drop_points", FULL_POINTS},
            {"maximum_auto_plays", MOST_AUTO_PLAYS},
            {"turn_wait_time", Pace::TURN.count()},
            {"wait_time_on_maximum_player_join", Pace::COUNTDOWN.count()}};
}

} // namespace rummy::devserver
