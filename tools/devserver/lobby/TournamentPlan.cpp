/*
 * Holds the terms of the tournaments on offer and turns them into what others need: the stakes of
 * a table, the client's configuration, its prize list and its help text. The plans are built once
 * and then only read. Level numbers count from 1 throughout, and level() throws for one outside
 * the plan, so callers must stay between 1 and lastLevel(). Whether a rejoin is possible depends
 * on a fee being present, not on its size.
 */
#include "devserver/lobby/TournamentPlan.h"

#include "rules/RummyEnums.h"

#include <fmt/format.h>

namespace rummy::devserver {

// The list is made at the first call and lives until the program ends, so references to a plan
// stay valid.
const std::vector<TournamentPlan>& tournamentPlans() {
    // Each plan gets the same three levels with its own rejoin fee, which doubles at level 2 and
    // is absent at level 3. A fee of 25 thus gives 25, then 50, then no rejoin, while a fee of 0
    // makes the first two rejoins free.
    const auto levels = [](Money rejoinFee) {
        return std::vector<TournamentPlan::Level>{{5 * WHOLE, 1000 * WHOLE, rejoinFee},
                                                  {10 * WHOLE, 1000 * WHOLE, 2 * rejoinFee},
                                                  {15 * WHOLE, 1200 * WHOLE, std::nullopt}};
    };
    // The fields must follow the order of their declaration. A prize written without names gives
    // first rank, last rank and amount, and each rank in the range wins the whole amount: the
    // first plan pays 500 once and 100 four times, 900 in all. The shares of the paid one come to
    // 43 + 2 * 20 + 7 = 90 percent of the pot.
    static const std::vector<TournamentPlan> plans{
        {.id = FREE_TOURNAMENT,
         .type = "daily",
         .registration = 2min,
         .prizes = {{1, 1, 500 * WHOLE}, {2, 5, 100 * WHOLE}},
         .levels = levels(0)},
        {.id = PAID_TOURNAMENT,
         .type = "premium",
         .entryFee = 50 * WHOLE,
         .registration = 3min,
         .prizes = {{.first = 1, .last = 1, .percent = 43},
                    {.first = 2, .last = 3, .percent = 20},
                    {.first = 4, .last = 4, .percent = 7}},
         .levels = levels(25 * WHOLE)},
        {.id = NEWCOMERS_TOURNAMENT,
         .type = "daily",
         .isForFreePlayers = true,
         .registration = 5min,
         .prizes = {{1, 3, 50 * WHOLE}},
         .levels = levels(0)},
        {.id = ANNOUNCED_TOURNAMENT,
         .type = "special",
         .entryFee = 250 * WHOLE,
         .announcement = 26h,
         .registration = 30min,
         .prizes = {{1, 1, 2000 * WHOLE}, {2, 2, 1000 * WHOLE}, {3, 6, 250 * WHOLE}},
         .levels = levels(100 * WHOLE)},
    };
    return plans;
}

// The currency carries the tournament's id, as in "RummyTourChips_101", so the chips of two
// tournaments are never the same currency.
Stakes TournamentPlan::stakesAt(int levelNumber) const {
    return {.type = std::string(rules::RummyEnums::GAME_TYPE_STRIKE),
            .currency = fmt::format("RummyTourChips_{}", id),
            .bet = level(levelNumber).bet,
            .tournamentId = id,
            .level = levelNumber};
}

// What the client is told of the plan before anyone has entered, so prizes that depend on the pot
// are given as shares.
Json TournamentPlan::toConfig() const {
    Json list = Json::array();
    for (int number = 1; number <= lastLevel(); ++number) {
        const Stakes stakes = stakesAt(number);
        // A free rejoin and no rejoin both show an amount of 0, and only should_allow_rejoin tells
        // them apart.
        const auto& fee = level(number).rejoinFee;
        list.push_back({{"entry_amount", stakes.amount(level(number).chips)},
                        {"amount_per_point", stakes.amount(stakes.bet)},
                        {"minimum_lock_amount", stakes.amount(stakes.minimumBuyIn())},
                        {"rejoin_amount", amountMap(CASH, fee.value_or(0))},
                        {"should_allow_rejoin", fee.has_value()},
                        {"duration", LEVEL.count()},
                        {"gap_after_finish", GAP.count()},
                        {"level_end_quite_time", QUIET_TIME.count()}});
    }
    return {{"tournament_id", id},
            {"type", type},
            {"maximum_number_of_players", CAPACITY},
            {"registration_cost", amountMap(CASH, entryFee)},
            {"winning_amount", prizesJson(std::nullopt)},
            {"levels", list}};
}

// A single rank gives the key "1", a range "2-3". Without a pot, a share of 20 percent is written
// as {"Pot": 0.2}. With a pot of 500 it becomes an amount of 100, which each rank in the range
// wins. Fixed prizes come out the same either way, since outOf(0) is just their amount.
Json TournamentPlan::prizesJson(std::optional<Money> pot) const {
    Json byRank = Json::object();
    for (const Prize& prize : prizes) {
        const std::string ranks = prize.first == prize.last ? std::to_string(prize.first)
                                                            : fmt::format("{}-{}", prize.first, prize.last);
        byRank[ranks] = prize.percent > 0 && !pot ? Json{{"Pot", prize.percent / 100.0}}
                                                  : amountMap(CASH, prize.outOf(pot.value_or(0)));
    }
    return byRank;
}

// The numbers come from the plan and its constants, so the text follows when they change. With the
// plans above it speaks of 1000 chips and 3 levels of 3 minutes.
std::string TournamentPlan::helpHtml() const {
    return fmt::format("<b>How it is played</b><br><br>"
                       "Everybody starts with {} tournament chips and plays points rummy.<br><br>"
                       "There are {} levels of {} minutes, and the bet rises with each.<br><br>"
                       "After each deal, and when you drop, you move to a new table.<br><br>"
                       "If your chips no longer cover {} points you are out, but you may rejoin before the "
                       "last level.<br><br>"
                       "Those with the most chips at the end win the prizes.",
                       level(1).chips / WHOLE, lastLevel(), LEVEL / 1min, FULL_POINTS);
}

} // namespace rummy::devserver
