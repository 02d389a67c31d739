/*
 * Turns a round's JSON row into the display items of the tournament panel: schedule levels,
 * prizes, winners and leaderboard. Each public function walks one part of the row and leaves the
 * wording of single cells to the helpers above it. Nothing is kept between calls, so a changed row
 * has to be read again.
 */
#include "lobby/tournaments/TourneyLists.h"

#include "core/Json.h"
#include "core/Lib.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "ui/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace rummy::lobby {

using namespace core;

namespace {

/// The places in an entry of `winners` or `leaderboard`.
enum StandingField { RANK = 0, LEVEL = 1, CHIPS = 2, NAME = 4, AMOUNT_WON = 5 };

// The amounts are keyed by tournament: for tournament 55 the text is read from RummyTourChips_55
// under the given field.
std::string chipsText(const Json& row, const Json& level, std::string_view field) {
    return textAt(member(level, field), "RummyTourChips_" + textAt(row, "tournament_id"));
}

std::string timeOfDay(double seconds) {
    const std::tm time = Lib::localTime(seconds);
    return fmt::format("{:02}:{:02}", time.tm_hour, time.tm_min);
}

std::string rebuyText(const Json& level) {
    if (!flagAt(level, "should_allow_rejoin"))
        return "N/A";
    // When several amounts are listed, the last one is shown.
    const auto& amounts = members(member(level, "rejoin_amount"));
    const std::string amount = amounts.empty() ? "" : toText(amounts.back().second);
    return amount == "0" ? "Free" : amount;
}

/// A prize in kind has a currency key of its own, and `captions` a name for it.
std::string amountText(const Json& amountMap, const Xml& captions) {
    if (members(amountMap).empty())
        return {};
    const auto& [currency, amount] = members(amountMap).back();
    const std::string caption = captions.child(currency).text();
    return trim(caption).empty() ? fixedText(toNumber(amount), 2) : caption;
}

// Pot is a fraction of the whole, so 0.25 reads as 25%. Without it, the prize is taken as a map
// from currency to amount.
std::string prizeText(const Json& prize) {
    if (hasValue(prize, "Pot"))
        return numberText(roundAmount(numberAt(prize, "Pot") * 100)) + "%";
    const Xml& config = model::QVAppModel::getInstance().appConfig;
    return amountText(prize, config.at("Game.RummyConfig.UIRestyling.tourneyPrizes"));
}

StandingItem standingOf(const Json& entry) {
    const Json& level = element(entry, LEVEL);
    return {.rank = toInt(element(entry, RANK)),
            .player = toText(element(entry, NAME)),
            .chips = toText(element(entry, CHIPS)),
            .level = toFlag(level) ? toText(level) : "-"};
}

// The sort is stable, so players who share a rank stay in the order of the row.
std::vector<StandingItem> byRank(std::vector<StandingItem> items) {
    std::ranges::stable_sort(items, {}, &StandingItem::rank);
    return items;
}

} // namespace

void PrizeList::add(int firstRank, int lastRank, std::string prize) {
    // A negative or reversed range is dropped, which also keeps the casts and the count below from
    // wrapping round.
    if (firstRank < 0 || lastRank < firstRank)
        return;
    const auto first = static_cast<std::size_t>(firstRank);
    const std::size_t count = static_cast<std::size_t>(lastRank) - first + 1;
    // Keeps the ranges sorted by first rank, whatever order they arrive in; one with an equal
    // first rank goes after those already there. Overlapping ranges are not merged, so a rank
    // named twice is listed twice.
    _ranges.insert(std::ranges::upper_bound(_ranges, first, {}, &Range::first),
                   {first, count, std::move(prize)});
    _size += count;
}

// Walks the ranges, taking off each count. With ranks 1, 2-3 and 4-10, index 4 becomes 3, then 1,
// and gives position 4 + 1 = 5.
PrizeItem PrizeList::at(std::size_t index) const {
    for (const Range& range : _ranges) {
        if (index < range.count)
            return {range.first + index, range.prize};
        index -= range.count;
    }
    throw std::out_of_range("no prize at that index");
}

std::vector<LevelItem> levelsOf(const Json& row) {
    std::vector<LevelItem> items;
    // Only the first start is in the row; each later one follows from the level before. From
    // 10:00, a duration of 900 and a gap of 300 give 10:00-10:15, and the next level starts at
    // 10:20.
    double start = numberAt(row, "start_time", 0);
    for (const auto& [number, level] : members(member(row, "levels"))) {
        const double end = start + numberAt(level, "duration", 0);
        items.push_back({.level = number,
                         .schedule = timeOfDay(start) + "-" + timeOfDay(end),
                         .bet = betAt(row, number),
                         .qualify = chipsText(row, level, "entry_amount"),
                         .rebuy = rebuyText(level)});
        start = end + numberAt(level, "gap_after_finish", 0);
    }
    return items;
}

PrizeList prizesOf(const Json& row) {
    const auto& declared = members(member(row, "winnings"));
    PrizeList prizes;
    // The winnings take precedence, and winning_amount is read only when they are empty.
    for (const auto& [ranks, prize] : declared.empty() ? members(member(row, "winning_amount")) : declared) {
        // "4-10" gives the bounds 4 and 10. A lone "1" is both first and last piece, so it makes a
        // range of one.
        const auto bounds = split(ranks, '-');
        prizes.add(parseInt(bounds.front()), parseInt(bounds.back()), prizeText(prize));
    }
    return prizes;
}

std::vector<StandingItem> winnersOf(const Json& row) {
    const Xml captions = ui::layoutAt("UI.GameScreen.GameComponents.TourneyLobby.tourneyPrizes");
    std::vector<StandingItem> items;
    for (const Json& entry : elements(member(row, "winners"))) {
        const Json& won = element(entry, AMOUNT_WON);
        // An entry with no amount won is left out of the winners.
        if (!members(won).empty())
            items.emplace_back(standingOf(entry)).amount = amountText(won, captions);
    }
    return byRank(std::move(items));
}

std::vector<StandingItem> leaderboardOf(const Json& row) {
    std::vector<StandingItem> items;
    for (const Json& entry : elements(member(row, "leaderboard")))
        items.push_back(standingOf(entry));
    return byRank(std::move(items));
}

std::string betAt(const Json& row, const std::string& level) {
    return chipsText(row, member(member(row, "levels"), level), "amount_per_point");
}

} // namespace rummy::lobby
