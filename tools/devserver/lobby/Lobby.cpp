/*
 * Serves the lobby connection: lists and counts of games, directions to a table, and tournament
 * state. The constructor fills _games once from the seed and starts round 1 of each tournament;
 * handle() then passes each message to one method. Tables opened here report back through
 * onChange, which leads to announceCounts(). The elements of _games must stay where they are,
 * since open() keeps references to them and counts() works out a row from an address.
 */
#include "devserver/lobby/Lobby.h"

#include <algorithm>

namespace rummy::devserver {
namespace {

/// Every so many rows are shown with a game to watch. It is played only while somebody looks.
constexpr std::ptrdiff_t ROWS_PER_EXHIBITION = 4;

/// "join" and "active_tables" carry the key as a bare 64-bit number.
Json keyNumber(const Stakes& game) {
    return Json::parse(game.key);
}

// The caller picks the form of the key: join() passes a number, watch() and searchAndJoin() pass
// text.
Json placeOf(const Table& table, Json key) {
    return {{"server_id", Tables::SERVER_ID}, {"table_id", table.id()}, {"key", std::move(key)}};
}

// The bet is not compared: gameFor() also asks for an equal one, nextHigher() for a larger one.
bool isSameGame(const Stakes& one, const Stakes& other) {
    return one.type == other.type && one.seats == other.seats && one.currency == other.currency;
}

} // namespace

Lobby::Lobby(House& house, Tables& tables, Json seed)
    : _house(house), _tables(tables), _seed(std::move(seed)) {
    for (const Json& summary : _seed.at("data"))
        for (const auto& [key, row] : core::members(summary.at("partial_summary")))
            _games.emplace_back(Stakes::fromConfig(row.at("config"))).key = key;
    // Rounds and their callbacks hold the plan by reference, so the plans have to outlive the
    // lobby.
    for (const TournamentPlan& plan : tournamentPlans())
        schedule(plan, 1);
}

void Lobby::handle(Peer& peer, const std::string& messageClass, const Json& data) {
    if (messageClass == "client_ready")
        return sendSummaries(peer);
    if (messageClass == "session_id")
        return identify(peer, core::textAt(data, "session_id"));
    // The branches below dereference peer.account, so only the two messages above are served
    // without one.
    if (!peer.account)
        throw Refusal("Unable to get player details", "InvalidSession");

    if (messageClass == "join")
        join(peer, gameFor(core::member(data, "table_config")));
    else if (messageClass == "watch")
        watch(peer, gameFor(core::member(data, "table_config")));
    else if (messageClass == "search_and_join")
        searchAndJoin(peer, data);
    else if (messageClass == "active_tables")
        peer.send("active_tables", {{"active_tables", activeTables(*peer.account)}});
    else if (messageClass == "tournament_player_state")
        tournament(core::intAt(data, "tournament_id"), core::intAt(data, "round_id"))
            .tellState(*peer.account);
    else
        throw Refusal("Unknown class", "UnknownClass");
}

void Lobby::sendSummaries(Peer& peer) {
    for (const Json& summary : _seed["data"])
        peer.send("partial_summary", summary);

    Json rows = Json::object();
    for (const Stakes& game : _games)
        rows[game.key] = counts(game);
    peer.send("short_summary", rows);

    // Each round reports under its plan's id with only itself in "rounds". Merging keeps rounds 1
    // and 2 of a plan side by side in one entry; plain assignment would leave just round 2.
    Json tournaments = Json::object();
    for (const Tournament& round : _tournaments)
        tournaments[std::to_string(round.plan().id)].merge_patch(round.toJson());
    peer.send("tournaments_full", {{"current_time", serverTime()}, {"tournaments_full", tournaments}});

    // The summaries have replaced the rows that carried the marks.
    if (peer.account)
        sendFavourites(peer);
}

void Lobby::identify(Peer& peer, const std::string& session) {
    // Cleared first, so an empty or failing login leaves the peer without its earlier account.
    peer.account = nullptr;
    // The client sends this after a failed login too.
    if (session.empty())
        return;
    Account& account = _house.accounts.loggedIn(session);
    peer.account = &account;
    sendFavourites(peer);

    peer.send("active_tables", {{"active_tables", activeTables(account)}});
    for (Tournament& round : _tournaments)
        round.welcome(account);
}

void Lobby::sendFavourites(Peer& peer) const {
    Json list = Json::array();
    for (const std::string& key : peer.account->favourites)
        list.push_back("table_config_key:" + key);
    peer.send("favorites", {{"favorites", list}});
}

Json Lobby::activeTables(const Account& account) const {
    Json list = Json::array();
    for (const Table& table : _tables.all()) {
        const Player* player = table.room().find(account);
        if (player && !player->isReserved() && !table.stakes().isTournament())
            list.push_back({{"key", keyNumber(table.stakes())},
                            {"table_id", table.id()},
                            {"server", Tables::SERVER_ID}});
    }
    return list;
}

void Lobby::join(Peer& peer, const Stakes& game) {
    Table& table = tableToJoin(game, *peer.account, 0);
    table.reserve(*peer.account);
    peer.send("join", placeOf(table, keyNumber(game)));
}

// A game in progress comes first, then an exhibition table that stands idle, then a new one. No
// seat is reserved.
void Lobby::watch(Peer& peer, const Stakes& game) {
    const auto playsGame = [&](const Table& table) { return table.stakes().key == game.key; };
    Table* table = _tables.find([&](const Table& it) { return playsGame(it) && it.isPlaying(); });
    if (!table)
        table = _tables.find([&](const Table& it) { return playsGame(it) && it.isExhibition(); });
    peer.send("watch", placeOf(table ? *table : open(game, true), game.key));
}

// "higher" turns into "new" when there is no dearer game. For "new" the answer names only the game
// and no seat is held; otherwise a seat is reserved at a table other than the one the player comes
// from.
void Lobby::searchAndJoin(Peer& peer, const Json& data) {
    const Json& source = core::member(core::member(data, "source_table_details"), "source_table_id");
    const Stakes* game = &gameFor(core::member(data, "_key"));
    std::string offer = _house.dropAndGoOffer;
    if (offer == "higher") {
        const Stakes* higher = nextHigher(*game);
        offer = higher ? offer : "new";
        game = higher ? higher : game;
    }

    Json answer{{"key", game->key}};
    if (offer != "new") {
        Table& table = tableToJoin(*game, *peer.account, core::toInt(source));
        table.reserve(*peer.account);
        answer = placeOf(table, game->key);
    }
    answer["details"] = {{"source_table_id", source}, {"type", offer}};
    peer.send("search_and_join", answer);
}

// Takes a bare key or a whole config; the first match in seed order wins. The result refers into
// _games, as open() and counts() require.
const Stakes& Lobby::gameFor(const Json& keyOrConfig) const {
    const Stakes wanted = Stakes::fromConfig(keyOrConfig);
    const std::string key = core::toText(keyOrConfig);
    const auto found = std::ranges::find_if(_games, [&](const Stakes& game) {
        return game.key == key || (isSameGame(game, wanted) && game.bet == wanted.bet);
    });
    if (found == _games.end())
        throw Refusal("There is no such table", "InvalidTable");
    return *found;
}

// Keeps the smallest bet above the given one: from 10, with 50 and then 20 on offer, 50 is taken
// first and gives way to 20. Null if no bet is larger.
const Stakes* Lobby::nextHigher(const Stakes& game) const {
    const Stakes* next = nullptr;
    for (const Stakes& other : _games)
        if (isSameGame(other, game) && other.bet > game.bet && (!next || other.bet < next->bet))
            next = &other;
    return next;
}

/// The table where the player has a seat already, else one with room, else a new one.
Table& Lobby::tableToJoin(const Stakes& game, const Account& account, int avoidedId) {
    const auto fits = [&](const Table& table) {
        return table.stakes().key == game.key && table.id() != avoidedId;
    };
    // A reserved seat counts too, so asking twice leads back to the same table.
    Table* table = _tables.find([&](const Table& it) { return fits(it) && it.room().find(account); });
    if (!table)
        table = _tables.find([&](const Table& it) { return fits(it) && !it.isExhibition() && it.hasRoom(); });
    return table ? *table : open(game, false);
}

Table& Lobby::open(const Stakes& game, bool isExhibition) {
    Table& table = _tables.open(game, isExhibition);
    // Recorded before onChange is set, so that the first change has figures to be compared with.
    // An entry already there is kept.
    _counts.try_emplace(game.key, counts(game));
    table.room().onChange = [this, &game] { announceCounts(game); };
    return table;
}

// The address gives the row, so a copy of the stakes will not do. Every fourth row counts one
// exhibition as running even if none is open, and real exhibition tables are skipped so as not to
// count twice. With 6 seats, row 4 starts at 1 table and 5 players; an ordinary table with 3
// players in play makes that 2 and 8.
Json Lobby::counts(const Stakes& game) const {
    const bool hasExhibition = (&game - _games.data()) % ROWS_PER_EXHIBITION == 0;
    int running = hasExhibition ? 1 : 0;
    int playing = hasExhibition ? Table::exhibitionSize(game) : 0;
    int waiting = 0;
    for (const Table& table : _tables.all()) {
        if (table.stakes().key != game.key || table.isExhibition())
            continue;
        running += table.isPlaying() ? 1 : 0;
        (table.isPlaying() ? playing : waiting) += static_cast<int>(table.room().players().size());
    }
    return {
        {"registration", 1}, {"play", running}, {"player_count", playing}, {"table_player_count", waiting}};
}

void Lobby::announceCounts(const Stakes& game) {
    const Json now = counts(game);
    if (std::exchange(_counts[game.key], now) != now)
        broadcast("delta_summary", {{"delta_summary", {{game.key, now}}}});
}

// Adds the same exhibition players that counts() shows: with 9 games, those of rows 0, 4 and 8.
int Lobby::playerCount() const {
    int sum = static_cast<int>(peers().size());
    for (std::size_t row = 0; row < _games.size(); row += ROWS_PER_EXHIBITION)
        sum += Table::exhibitionSize(_games[row]);
    return sum;
}

// A finished round calls this from within its own payWinners(). Growing a deque at its end moves
// no element, so that round stays valid meanwhile.
void Lobby::schedule(const TournamentPlan& plan, int round) {
    const auto scheduleNext = [this, &plan, round] { schedule(plan, round + 1); };
    _tournaments.emplace_back(_house, _tables, *this, plan, round, scheduleNext);
}

Tournament& Lobby::tournament(int id, int round) {
    for (Tournament& tournament : _tournaments)
        if (tournament.plan().id == id && tournament.round() == round)
            return tournament;
    throw Refusal("There is no such tournament", "invalid_tournament");
}

// Rounds are numbered from 1 without gaps and stay in the list, so their count is the newest
// number. An unknown id gives 0, which no round has, and is refused.
Tournament& Lobby::tournament(int id) {
    const auto hasId = [&](const Tournament& round) { return round.plan().id == id; };
    return tournament(id, static_cast<int>(std::ranges::count_if(_tournaments, hasId)));
}

} // namespace rummy::devserver
