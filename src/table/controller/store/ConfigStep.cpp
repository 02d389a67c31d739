/*
 * Copies a table configuration into the game record, member by member, and gives up at the first
 * required part that is missing. Required are the data, its "config" object and the two lists of
 * types. Each gap is logged and answered with false, so the caller can tell a partial
 * configuration from a whole one.
 */
#include "table/controller/store/ConfigStep.h"

#include "core/Numbers.h"
#include "table/TableContext.h"
#include "table/controller/store/WireValues.h"

namespace rummy::table {
namespace {

using namespace core;

const std::map<double, std::string> BET_ICON_OF_GAME_GROUP{{2, "chip"}, {15, "chip"}, {3, "rs"}, {16, "rs"}};

// The constant false lets a caller log the gap and fail in one return statement.
bool reportMissing(const std::string& key) {
    logTable("Exception in QVGameMessageHandler at parsing storeConfigData ===missing " + key);
    return false;
}

/// The list is required, but an empty one keeps the types of the configuration before.
bool readTypes(std::vector<std::string>& types, const Json& config, const std::string& key) {
    const Json& list = member(config, key);
    if (!list.is_array())
        return reportMissing(key);
    if (!list.empty())
        types = toTexts(list);
    return true;
}

// The raw configuration is kept first, even if a gap follows. The order of reading decides what a
// gap leaves behind: without "rejoin_types", the buy-in types and lock amounts are already new,
// while the joker type and number of packs are still the earlier ones.
bool readConfig(model::TableConfigVO& table, const Json& config) {
    table.config = config;
    readAmount(table.amountPerPoint, member(config, "amount_per_point"));
    if (!readTypes(table.buyInTypes, config, "buyin_types"))
        return false;

    table.maximumNumberOfPlayers = intAt(config, "maximum_number_of_players");
    table.shouldAllowDrop = flagAt(config, "should_allow_drop");
    table.waitTimeOnMaximumPlayerJoin = intAt(config, "wait_time_on_maximum_player_join");
    readAmount(table.minimumLockAmount, member(config, "minimum_lock_amount"));
    table.tournamentLevelId = intAt(config, "tournament_level_id");
    table.type = textAt(config, "type");
    readAmount(table.maximumLockAmount, member(config, "maximum_lock_amount"));
    if (!readTypes(table.rejoinTypes, config, "rejoin_types"))
        return false;

    table.tournamentId = textAt(config, "tournament_id");
    const auto icon = BET_ICON_OF_GAME_GROUP.find(numberAt(config, "tournament_id", 0));
    // Without a match the icon stays as it was.
    if (icon != BET_ICON_OF_GAME_GROUP.end())
        table.betIconType = icon->second;
    table.initialPlayerPoints = intAt(config, "initial_player_points");
    table.jokerType = textAt(config, "joker_type");
    readAmount(table.initialWagerAmount, member(config, "initial_wager_amount"));
    table.noOfPacks = intAt(config, "no_of_packs");
    return true;
}

} // namespace

bool storeTableConfig(model::RummyGameVO& game, const Json& data) {
    if (!data.is_object())
        return reportMissing("data");
    // Stored before the configuration is checked, so storeGameIdData() sees an id even if the rest
    // is missing.
    game.tableConfigVO.id = textAt(data, "id");
    // The seats stay as the server last told them: it may send them before the configuration, or not again.
    game.gameInfoVO.gameId = parseInt(game.gameIdVO.gameId);
    // Both numbers come from texts that earlier messages left in the record: round id "5012"
    // becomes 5012.
    game.gameInfoVO.roundId = parseInt(game.roundVO.roundId);
    const Json& config = member(data, "config");
    return config.is_object() ? readConfig(game.tableConfigVO, config) : reportMissing("config");
}

} // namespace rummy::table
