#include "services/LobbySocketStandalone.h"

#include "model/events/AppServerEvent.h"

namespace rummy::services {

using core::Json;

namespace {

constexpr platform::Seconds MESSAGE_DELAY = 1s;
constexpr platform::Seconds FULL_SUMMARY_PERIOD = 110s;
constexpr platform::Seconds DELTA_SUMMARY_PERIOD = 2s;
constexpr int TICKS = 100;
constexpr int RAISED_WAGER = 500;

struct Group {
    int id;
    const char* name;
    const char* currency;
    int level = 0;
};

constexpr Group PROMO{2, "Promo Games", "Chips"};
constexpr Group CASH{3, "Cash Games", "Cash_INR"};
constexpr Group STRIKES_PROMO{15, "Strikes Promo", "Chips"};
constexpr Group STRIKES_CASH{16, "Strikes Cash", "Cash_INR"};
constexpr Group RAPID_CASH{21, "Rapid Cash", "Cash_INR"};
constexpr Group JUMBO{61, "Jumbo Free Tournament", "RummyTourChips_61", 3};

struct Game {
    const char* type;
    int firstDropPoints;
    /// A pool game has a points limit in place of a number of games.
    int games = 0;
    int roundPoints = 0;
    int minimumPlayers = 2;
};

constexpr Game POOL_101{.type = "101", .firstDropPoints = 20, .roundPoints = 101};
constexpr Game POOL_201{.type = "201", .firstDropPoints = 25, .roundPoints = 201};
constexpr Game BEST_OF_2{.type = "best_of_2", .firstDropPoints = 80, .games = 2};
constexpr Game BEST_OF_3{.type = "best_of_3", .firstDropPoints = 80, .games = 3};
constexpr Game BEST_OF_6{.type = "best_of_6", .firstDropPoints = 20, .games = 6, .minimumPlayers = 6};
constexpr Game STRIKES{.type = "strikes", .firstDropPoints = 10, .games = 1};
constexpr Game STRIKES_NO_JOKER{.type = "strikes_no_joker", .firstDropPoints = 10, .games = 1};

struct Table {
    const char* key;
    Game game;
    Group group;
    int seats;
    /// The wager, or the amount per point.
    int amount;
    /// Whether the repeated summaries raise the wager.
    bool isRaised = false;
    int registration = 10;
    int players = 0;
};

constexpr bool RAISED = true;
constexpr Table TABLES[] = {
    {"3216336337881145873", POOL_101, PROMO, 6, 500},
    {"7620960775833660696", POOL_101, PROMO, 6, 200, RAISED},
    {"3108931249792913225", POOL_101, PROMO, 2, 100, RAISED},
    {"2468945224376258728", POOL_101, CASH, 6, 50, !RAISED, 10, 1},
    {"-676582890818409700", POOL_101, CASH, 2, 100},
    {"2212994338823551061", POOL_201, PROMO, 6, 50, RAISED},
    {"1528464805940639860", POOL_201, PROMO, 2, 300, RAISED},
    {"-7027204925600836530", POOL_201, CASH, 6, 300, RAISED},
    {"5873012946618204417", POOL_201, CASH, 2, 25, !RAISED, 20},
    {"-1940275513806642981", POOL_201, RAPID_CASH, 6, 100, !RAISED, 30},
    {"-4239028586788936971", BEST_OF_2, PROMO, 2, 400, RAISED},
    {"8391650274419038562", BEST_OF_2, CASH, 2, 50},
    {"-8524239160141786329", BEST_OF_3, CASH, 2, 25},
    {"6047183392750816234", BEST_OF_3, CASH, 2, 100},
    {"-2785401937265509148", BEST_OF_3, PROMO, 2, 250, !RAISED, 10, 1},
    {"1372659804417723905", BEST_OF_6, PROMO, 6, 100},
    {"-5516930482207174663", BEST_OF_6, CASH, 6, 50},
    {"-6369764963157798492", STRIKES, STRIKES_CASH, 6, 20},
    {"4908217735501462379", STRIKES, STRIKES_CASH, 2, 1},
    {"-3651048829973105216", STRIKES, STRIKES_PROMO, 6, 5},
    {"4560435178970313455", STRIKES, JUMBO, 6, 10, !RAISED, 1},
    {"7159384026648851730", STRIKES_NO_JOKER, STRIKES_CASH, 6, 2},
};

Json counts(int players, int tablePlayers, int registration) {
    return {{"play", 0},
            {"player_count", players},
            {"table_player_count", tablePlayers},
            {"registration", registration}};
}

Json nullIfZero(int value) {
    return value == 0 ? Json() : Json(value);
}

Json configOf(const Table& table, int amount) {
    const bool isPointsTable = std::string_view(table.game.type).starts_with("strikes");
    const Json stake{{table.group.currency, amount}};
    return {{"type", table.game.type},
            {"tournament_id", table.group.id},
            {"tournament_name", table.group.name},
            {"tournament_level_id", table.group.level},
            {"maximum_number_of_players", table.seats},
            {"minimum_players_to_start", table.game.minimumPlayers},
            {"maximum_number_of_games", nullIfZero(table.game.games)},
            {"maximum_round_points", nullIfZero(table.game.roundPoints)},
            {"first_drop_points", table.game.firstDropPoints},
            {"initial_wager_amount", isPointsTable ? Json::object() : stake},
            {"amount_per_point", isPointsTable ? stake : Json::object()},
            {"fixed_pot_amount", Json::object()}};
}

Json fullSummary(bool isRepeated) {
    Json rows;
    for (const Table& table : TABLES) {
        Json& row = rows[table.key] = counts(table.players, table.players, table.registration);
        row["config"] = configOf(table, isRepeated && table.isRaised ? RAISED_WAGER : table.amount);
    }
    return rows;
}

Json deltaSummary() {
    return {{"2468945224376258728", counts(3, 1, 10)}, {"7620960775833660696", counts(4, 1, 10)}};
}

} // namespace

void LobbySocketStandalone::initialise() {
    schedule("full_summary", fullSummary(false));
    repeat(FULL_SUMMARY_PERIOD, TICKS, [this](int) { schedule("full_summary", fullSummary(true)); });
    repeat(DELTA_SUMMARY_PERIOD, TICKS, [this](int) { schedule("delta_summary", deltaSummary()); });
}

void LobbySocketStandalone::schedule(const std::string& messageClass, const Json& rows) {
    after(MESSAGE_DELAY, [this, messageClass, rows] {
        dispatch(model::AppServerEvent::HANDLE_SOCKET_RESPONSE,
                 {{"class", messageClass}, {"data", {{messageClass, rows}}}});
    });
}

} // namespace rummy::services
