/*
 * Turns the server's table summaries into the rows that the lobby model holds, and keeps them
 * current. Seeds and partial summaries build rows; delta and short summaries only patch rows that
 * exist, through `applyChanges`. The rows are shared objects, so the favorites list holds the row
 * that the model returned and not a copy. Outside compact mode, favorites are taken only once
 * every group in `GROUPS` has arrived, which `_receivedIds` records.
 */
#include "app/LobbyRows.h"

#include "core/Global.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "rules/RummyEnums.h"

#include <algorithm>

namespace rummy::app {
namespace {

using namespace core;
using namespace model;

/// One of the server's groups of tables, and the list that shows it.
struct Group {
    LobbyId id;
    int tab;
    int subTab;
};

// Besides the lookup by id, this is the list that `storeSeed` walks and the count that
// `storeFavorites` waits for, so a group added here must also be one that the server sends.
constexpr Group GROUPS[] = {
    {LobbyId::PlayChipsPool, PLAY_CHIPS_TAB, POOL_SUB_TAB},
    {LobbyId::CashPool, CASH_TAB, POOL_SUB_TAB},
    {LobbyId::PlayChipsPoints, PLAY_CHIPS_TAB, POINTS_SUB_TAB},
    {LobbyId::CashPoints, CASH_TAB, POINTS_SUB_TAB},
};

// The lists sort by stake within these bands, which follow the tables that have players waiting.
constexpr double ORDER_WITH_PLAYERS = 100'000;
constexpr double ORDER_EMPTY = 200'000;

// Returns null for an id that is not in `GROUPS`; callers must check.
const Group* groupOf(const Json& record) {
    const auto id = static_cast<LobbyId>(intAt(record, "tournament_id"));
    const auto group = std::ranges::find(GROUPS, id, &Group::id);
    return group != std::end(GROUPS) ? group : nullptr;
}

bool belongsOn(int subTab, std::string_view gameType) {
    using rules::RummyEnums;
    if (subTab == POINTS_SUB_TAB)
        return rules::isPointsGame(gameType);
    return gameType == RummyEnums::GAME_TYPE_101 || gameType == RummyEnums::GAME_TYPE_201 ||
           gameType == RummyEnums::GAME_TYPE_BO2 || gameType == RummyEnums::GAME_TYPE_BO3;
}

// Derives the display fields from the three counts, so it must run again whenever those change.
// Waiting players outrank open registration, which outranks play: 2 waiting gives "2 Waiting" and
// a table that can be joined, while none waiting, no registration and 1 in play gives "Full",
// which cannot.
void applyStateRule(Json& row) {
    const double waiting = numberAt(row, "table_player_count", 0);
    const bool isPlaying = numberAt(row, "play", 0) > 0;
    const bool takesPlayers = numberAt(row, "registration") != 0;
    if (waiting > 0)
        row["state"] = numberText(waiting) + " Waiting";
    else if (takesPlayers)
        row["state"] = "Open";
    else
        row["state"] = isPlaying ? "Full" : "Closed";
    row["isJoin"] = waiting > 0 || takesPlayers;
    row["running_table"] = waiting > 0 || isPlaying;
}

Row makeRow(const std::string& key, const Json& summary, const Group& group) {
    const Json& config = member(summary, "config");
    const std::string perPoint = QVAppModel::getAmtPerPoint(member(config, "amount_per_point"));
    // A table with an amount per point takes its stake from that amount, and any other from its
    // initial wager. Without a value the stake is stored as null.
    const auto bet = perPoint.empty() ? QVAppModel::getBetValue(member(config, "initial_wager_amount"))
                                      : QVAppModel::getBetValueForStrike(perPoint);
    auto row = std::make_shared<Json>(Json{
        {"hashmap", key},
        {"play", 0},
        {"player_count", 0},
        {"player_count_list", 0},
        {"table_player_count", 0},
        {"registration", member(summary, "registration")},
        {"initial_wager_amount", bet ? Json(*bet) : Json()},
        {"amount_per_point", perPoint},
        {"game_type", QVAppModel::getTypeValue(textAt(config, "type"))},
        {"betIconType", group.tab == CASH_TAB ? "rs" : "chip"},
    });
    for (const char* field : {"type", "minimum_players_to_start", "maximum_number_of_players",
                              "tournament_id", "tournament_name"})
        (*row)[field] = member(config, field);
    // The counts are still zero here, so a new row is either "Open" or "Closed" until a change
    // brings real ones.
    applyStateRule(*row);
    return row;
}

// The grid is keyed by the server's `type`, not by the converted `game_type`; a type without an
// entry is passed over.
void offerInGrid(const Json& row) {
    auto& grid = QVAppModel::getInstance().gameDataForCompactView;
    if (const auto item = grid.find(textAt(row, "type")); item != grid.end())
        item->second.updateData(textAt(row, "hashmap"), textAt(row, "betIconType"),
                                intAt(row, "maximum_number_of_players"),
                                numberAt(row, "initial_wager_amount"));
}

double orderBand(const Json& row) {
    return numberAt(row, "player_count") > 0 ? ORDER_WITH_PLAYERS : ORDER_EMPTY;
}

/// Copies each change onto its row, which `orderOf` then gives its place in the list.
void applyChanges(const Json& changes, double (*orderOf)(const Json& row)) {
    auto& model = QVAppModel::getInstance();
    std::set<std::string> changed;
    for (const auto& [key, change] : members(changes)) {
        // A change never creates a row: unknown keys and values that are not objects are skipped,
        // and stay out of `changed`.
        const Row row = model.getLobbyRow(key);
        if (!row || !change.is_object())
            continue;
        changed.insert(key);
        copyMembers(*row, change);
        // Must follow the copy, since a change may carry new counts.
        applyStateRule(*row);
        const double order = orderOf(*row);
        (*row)["orderIndex"] = order;
    }
    // Told once for the whole batch, after every row has its new state and order.
    model.noteLobbyDelta(std::move(changed));
}

} // namespace

void LobbyRows::storeSeed(const Json& seed) {
    for (const Json& summary : elements(member(seed, "data")))
        storePartialSummary(summary);

    // The grid is filled from the model's rows, so this has to wait until all the summaries are
    // stored. A partial summary that arrives on its own leaves the grid alone.
    auto& model = QVAppModel::getInstance();
    model.resetCompactData();
    for (const Group& group : GROUPS) {
        for (const Row& row : model.getDataModel(group.tab, group.subTab))
            offerInGrid(*row);
    }
}

void LobbyRows::storePartialSummary(const Json& data) {
    auto& model = QVAppModel::getInstance();
    if (const Group* group = groupOf(data)) {
        // The reset comes before the loop below, so that it cannot touch the rows which that loop
        // adds.
        model.resetCashFunGamesLobbyData(group->id);
        _receivedIds.insert(static_cast<int>(group->id));
    }
    for (const auto& [key, summary] : members(member(data, "partial_summary"))) {
        const Json& config = member(summary, "config");
        // Each row is placed by the id in its own config, not by that of the message, and is
        // dropped if its game type does not suit the sub-tab.
        const Group* group = groupOf(config);
        if (group && belongsOn(group->subTab, textAt(config, "type")))
            model.addLobbyRow(group->tab, group->subTab, makeRow(key, summary, *group));
    }
}

void LobbyRows::storeDeltaSummary(const Json& data) {
    applyChanges(member(data, "delta_summary"),
                 [](const Json& row) { return intAt(row, "initial_wager_amount") + orderBand(row); });
}

// Tables with waiting players come first, by stake alone. A stake of 500 gives 500 with players
// waiting, 100,500 with players but none waiting, and 200,500 when empty. The bands stay apart
// only while stakes are below 100,000.
void LobbyRows::storeShortSummary(const Json& data) {
    applyChanges(data, [](const Json& row) -> double {
        if (numberAt(row, "table_player_count") > 0)
            return intAt(row, "initial_wager_amount");
        return numberAt(row, "initial_wager_amount", 0) + orderBand(row);
    });
}

void LobbyRows::storeFavorites(const Json& data) const {
    if (!Global::isCompactMode && _receivedIds.size() < std::size(GROUPS))
        return;
    auto& model = QVAppModel::getInstance();
    // Starts an empty list in place of any earlier one; `setFavorite` adds to the list only if it
    // exists.
    model.favoriteTables.emplace();
    for (const std::string& favorite : toTexts(member(data, "favorites"))) {
        const auto pieces = split(favorite, ':');
        // The key is the second piece, so "a:42" names row 42. Texts without a colon and keys
        // without a game type are ignored.
        if (pieces.size() > 1 && model.getGameType(pieces[1]))
            setFavorite(pieces[1], true);
    }
}

void LobbyRows::setFavorite(const std::string& key, bool isFavorite) {
    auto& model = QVAppModel::getInstance();
    std::optional<RowList>& favorites = model.favoriteTables;
    // Erasing first serves removal, and also keeps a row that is marked twice from being listed
    // twice.
    if (favorites)
        std::erase_if(*favorites, [&](const Row& row) { return textAt(*row, "hashmap") == key; });
    if (const Row row = model.getLobbyRow(key)) {
        (*row)["isFavorite"] = isFavorite;
        if (isFavorite && favorites)
            favorites->push_back(row);
    }
}

} // namespace rummy::app
