/*
 * Checks that placing a few changed rows again gives the same list as filtering and sorting all
 * rows from scratch. The tests build shared JSON rows, have SortedRows rebuild from them, then let
 * applyDelta edit rows in place and pass their indices to `update`. The keys shown are compared
 * with those of a fresh rebuild over the same edited rows. One test pins down single cases by
 * hand; the other runs long random sequences, where a row misplaced by one delta would upset the
 * next.
 */
#include "lobby/list/SortedRows.h"
#include "core/Json.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace rummy::lobby {
namespace {

using core::Json;
using model::RowList;
using model::SortSelectionVO;
using model::SortType;
using Keys = std::vector<std::string>;
using Changes = std::map<std::size_t, Json>;

const SortSelectionVO RUNNING{SortType::Running, 0, "running", ""};
const SortSelectionVO BET_UP_TO_20{SortType::Bet, 0, "0", "20"};

/// Six tables, shown as f a b e c d: `b` and `e` tie, and `d` has had no delta yet.
RowList someTables() {
    // Indices in the full list run from `a` at 0 to `f` at 5. The case table below names rows by
    // these, not by their shown places: change 5 is `f`, shown first.
    const auto table = [](const char* key, int bet, Json order, bool isRunning = false) {
        return std::make_shared<Json>(Json{{"hashmap", key},
                                           {"initial_wager_amount", std::to_string(bet)},
                                           {"orderIndex", order},
                                           {"running_table", isRunning}});
    };
    RowList tables{table("a", 10, 200'010), table("b", 20, 200'020), table("c", 30, 200'030),
                   table("d", 5, nullptr),  table("e", 20, 200'020), table("f", 40, 100'040, true)};
    // `d` is made with a null key and then loses the member altogether, so it stands for a row
    // whose key is absent rather than null.
    tables[3]->erase("orderIndex");
    return tables;
}

Keys keysOf(const SortedRows& rows) {
    Keys keys;
    for (const model::Row& row : rows.rows())
        keys.push_back(core::textAt(*row, "hashmap"));
    return keys;
}

/// Changes the rows as a delta does, and has `shown` place again only those.
void applyDelta(RowList& all, SortedRows& shown, const Changes& changes) {
    std::vector<std::size_t> places;
    // The map yields its places in ascending order and without duplicates. The rows must be edited
    // before `update` is called, as it is told just which rows changed, not how.
    for (const auto& [place, change] : changes) {
        core::copyMembers(*all.at(place), change);
        places.push_back(place);
    }
    shown.update(all, places);
}

/// What filtering and sorting every row again would show.
Keys fullSortOf(const RowList& all, const std::vector<SortSelectionVO>& filters) {
    SortedRows fresh;
    fresh.rebuild(all, "orderIndex", filters);
    return keysOf(fresh);
}

TEST(SortedRowsTest, ADeltaPlacesItsRowsAsAFullSortWould) {
    struct Case {
        const char* name;
        std::vector<SortSelectionVO> filters;
        Changes changes;
        Keys shown;
    };
    // Equal keys follow the order of the full list: `e` (4) joining `a` (0) at 200'010 lands after
    // it, and `a` joining `b` (1) at 200'020 lands before it. Rows without a numeric key go last,
    // by ascending stake, so `b` at 20 follows `d` at 5.
    const Case cases[] = {
        {"nothing that sorts changes", {}, {{1, {{"player_count", 3}}}}, {"f", "a", "b", "e", "c", "d"}},
        {"a row moves to the top", {}, {{2, {{"orderIndex", 100'030}}}}, {"c", "f", "a", "b", "e", "d"}},
        {"a row moves down", {}, {{5, {{"orderIndex", 200'040}}}}, {"a", "b", "e", "c", "f", "d"}},
        {"a row comes to a tie, after an earlier one",
         {},
         {{4, {{"orderIndex", 200'010}}}},
         {"f", "a", "e", "b", "c", "d"}},
        {"a row comes to a tie, before a later one",
         {},
         {{0, {{"orderIndex", 200'020}}}},
         {"f", "a", "b", "e", "c", "d"}},
        {"a row gets its first key", {}, {{3, {{"orderIndex", 100'005}}}}, {"d", "f", "a", "b", "e", "c"}},
        {"a row loses its key, and goes last by stake",
         {},
         {{1, {{"orderIndex", "none"}}}},
         {"f", "a", "e", "c", "d", "b"}},
        {"rows pass one another",
         {},
         {{0, {{"orderIndex", 300'000}}}, {2, {{"orderIndex", 100'001}}}, {3, {{"orderIndex", 200'015}}}},
         {"c", "f", "d", "b", "e", "a"}},
        {"every row changes",
         {},
         {{0, {{"orderIndex", 6}}},
          {1, {{"orderIndex", 5}}},
          {2, {{"orderIndex", 4}}},
          {3, {{"orderIndex", 3}}},
          {4, {{"orderIndex", 2}}},
          {5, {{"orderIndex", 1}}}},
         {"f", "e", "d", "c", "b", "a"}},
        {"a row joins the filter", {RUNNING}, {{0, {{"running_table", true}}}}, {"f", "a"}},
        {"a row leaves the filter", {RUNNING}, {{5, {{"running_table", false}}}}, {}},
        {"a row leaves the filter as another joins it and moves",
         {BET_UP_TO_20},
         {{0, {{"initial_wager_amount", "25"}}}, {2, {{"initial_wager_amount", "15"}, {"orderIndex", 1}}}},
         {"c", "b", "e", "d"}},
        {"a row outside the filter changes", {RUNNING}, {{2, {{"orderIndex", 1}}}}, {"f"}},
    };
    for (const Case& test : cases) {
        RowList all = someTables();
        SortedRows shown;
        shown.rebuild(all, "orderIndex", test.filters);
        applyDelta(all, shown, test.changes);
        // The handwritten order would reveal a mistake shared by `rebuild` and `update`, which the
        // comparison after it can't.
        EXPECT_THAT(keysOf(shown), testing::ElementsAreArray(test.shown)) << test.name;
        EXPECT_EQ(keysOf(shown), fullSortOf(all, test.filters)) << test.name;
    }
}

TEST(SortedRowsTest, ManyDeltasInARowLeaveTheOrderOfAFullSort) {
    std::mt19937 random(7);
    const auto pick = [&random](int below) { return std::uniform_int_distribution(0, below - 1)(random); };
    // The rows start without an orderIndex and are shared by the three filter sets, so the second
    // and third begin from whatever the deltas before them left.
    RowList all;
    for (int i = 0; i < 300; ++i)
        all.push_back(std::make_shared<Json>(Json{{"hashmap", std::to_string(i)},
                                                  {"initial_wager_amount", std::to_string(pick(40))},
                                                  {"running_table", pick(2) == 1}}));
    for (const std::vector<SortSelectionVO>& filters :
         {std::vector<SortSelectionVO>{}, {RUNNING}, {BET_UP_TO_20, RUNNING}}) {
        SortedRows shown;
        shown.rebuild(all, "orderIndex", filters);
        for (int delta = 0; delta < 200; ++delta) {
            Changes changes;
            // Counts down to 0 inclusive, so 1 to 12 changes are drawn; two draws of the same row
            // leave just the later one in the map.
            for (int i = pick(12); i >= 0; --i) {
                // Few keys, so that ties are common.
                Json change{{"orderIndex", pick(10) == 0 ? Json("none") : Json(pick(30))},
                            {"running_table", pick(2) == 1}};
                if (pick(4) == 0)
                    change["initial_wager_amount"] = std::to_string(pick(40));
                changes[pick(std::ssize(all))] = change;
            }
            applyDelta(all, shown, changes);
            ASSERT_EQ(keysOf(shown), fullSortOf(all, filters)) << "after delta " << delta;
        }
    }
}

} // namespace
} // namespace rummy::lobby
