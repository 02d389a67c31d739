/*
 * Routes lobby messages to the tournament rows held by `QVAppModel`. A full list rebuilds the
 * rows, and deltas are accepted only after one has been stored; the smaller messages look up a
 * single row by its round's key and change it in place. `trnyHashmapCollection` maps a key to the
 * row's place in `tourneyData`, `trnyDeltaHashmap` collects the keys touched by the latest delta,
 * and `registeredTables` remembers registrations apart from the rows, so that a newly made row can
 * be marked again.
 */
#include "app/TourneyRows.h"

#include "app/TourneyRow.h"
#include "core/Global.h"
#include "core/Log.h"
#include "model/QVAppModel.h"

#include <fmt/format.h>

#include <algorithm>

namespace rummy::app {
namespace {

using namespace core;
using namespace model;

// Player states that prove a registration. Other states leave the mark as it is; they do not
// withdraw it.
constexpr std::string_view REGISTERED_STATES[] = {"registered", "joined", "allocated", "waiting"};

// The result is null when the model has no row for the round, so callers test it before use.
Row rowOf(const Json& data) {
    return QVAppModel::getInstance().getTourneyObject(TourneyRound::of(data).key());
}

/// The list for tournaments of that configuration: the position of their type among the sub-tabs.
std::optional<std::size_t> listIndexOf(const Json& config) {
    const auto& model = QVAppModel::getInstance();
    // Guards the index `TOURNAMENTS_TAB - 1` while the tabs have not been filled in.
    if (model.tourneyTabsList.size() < TOURNAMENTS_TAB)
        return std::nullopt;
    const auto& types = model.tourneyTabsList[TOURNAMENTS_TAB - 1];
    const auto index =
        static_cast<std::size_t>(std::ranges::find(types, textAt(config, "type")) - types.begin());
    // A type that is not found gives an index equal to `types.size()`, which fails this test. The
    // smaller size also rules out a sub-tab that has no row list yet.
    return index < std::min(types.size(), model.tourneyData.size()) ? std::optional(index) : std::nullopt;
}

void createRow(const TourneyRound& round, const Json& entry) {
    const auto listIndex = listIndexOf(member(entry, "config"));
    // A tournament whose type has no sub-tab gets neither a row nor an index entry.
    if (!listIndex)
        return;
    auto& model = QVAppModel::getInstance();
    RowList& list = model.tourneyData[*listIndex];
    // Has to precede `push_back`: the list's size before the append is the position that the new
    // row will take.
    model.trnyHashmapCollection[round.key()] = {.mainIndex = *listIndex, .subIndex = list.size()};
    list.push_back(std::make_shared<Json>(tourney_row::make(round, entry)));
    tourney_row::setRegistered(*list.back(), model.registeredTables.contains(round.key()));
}

void storeRoundDelta(const TourneyRound& round, const Json& entry, const Json& delta) {
    auto& model = QVAppModel::getInstance();
    // Only the index entry goes. The row stays in its list, because removing it would shift the
    // rows behind it and make their stored `subIndex` wrong.
    if (member(delta, "state") == "shutting_down")
        model.trnyHashmapCollection.erase(round.key());
    else if (const Row row = model.getTourneyObject(round.key()))
        tourney_row::applyDelta(*row, delta);
    else
        createRow(round, entry);

    // The round may have no entry now, either because it is shutting down or because `createRow`
    // found no list for it. Such keys are kept out of the set of changed rows.
    if (model.trnyHashmapCollection.contains(round.key()))
        model.trnyDeltaHashmap.insert(round.key());
}

} // namespace

void TourneyRows::storeTourneyFullData(const Json& data) {
    auto& model = QVAppModel::getInstance();
    // The full list carries no ranks, which come only in messages of their own: a round keeps the last.
    std::map<std::string, Json> ranks;
    // The ranks are copied out before the reset below, as the rows that hold them are about to be
    // replaced.
    for (const RowList& list : model.tourneyData)
        for (const Row& row : list)
            if (const Json* rank = findMember(*row, "rankObj"))
                ranks[TourneyRound::ofRow(*row).key()] = *rank;

    model.resetTournamentLobbyData();
    updateServerTime(data);
    for (const auto& [tournamentId, entry] : members(member(data, "tournaments_full"))) {
        for (const auto& round : members(member(entry, "rounds")))
            createRow({tournamentId, round.first}, entry);
    }
    // Ranks of rounds that the new list no longer contains are dropped here.
    for (auto& [key, rank] : ranks)
        if (const Row row = model.getTourneyObject(key))
            (*row)["rankObj"] = std::move(rank);
    // Opens the way for `storeTourneyDeltaData`, and is set only once the rows are in place.
    _isTourneyFullSummaryAvailable = true;
}

void TourneyRows::storeTourneyDeltaData(const Json& data) {
    // A delta describes changes to a full list, so an earlier one is ignored entirely, including
    // its server time.
    if (!_isTourneyFullSummaryAvailable)
        return;
    // The set describes one delta only; without this, rows changed by earlier deltas would be
    // reported again.
    QVAppModel::getInstance().trnyDeltaHashmap.clear();
    updateServerTime(data);
    for (const auto& [tournamentId, entry] : members(member(data, "tournaments_delta"))) {
        for (const auto& [roundId, delta] : members(member(entry, "rounds")))
            storeRoundDelta({tournamentId, roundId}, entry, delta);
    }
}

void TourneyRows::storeTourneyStateData(const Json& data) {
    if (const Row row = rowOf(data))
        tourney_row::applyStateMessage(*row, data);
}

void TourneyRows::storeTourneyLevelChange(const Json& data) {
    // An absent or null `level_id` leaves the row's last level standing.
    if (const Row row = rowOf(data); row && hasValue(data, "level_id"))
        (*row)["level_id"] = member(data, "level_id");
}

void TourneyRows::storeTourneyPlayerState(const Json& data) {
    const Row row = rowOf(data);
    if (!row)
        return;
    const std::string state = textAt(data, "state");
    (*row)["playerState"] = state;
    // The lobby's "registered" filter is of the running kind, so it reads this field.
    (*row)["running_table"] = "register";
    if (std::ranges::count(REGISTERED_STATES, state) > 0) {
        // The row and `registeredTables` are updated together: the row for the present display,
        // the set for rows that `createRow` makes later.
        tourney_row::setRegistered(*row, true);
        QVAppModel::getInstance().registeredTables.insert(TourneyRound::of(data).key());
    }
}

void TourneyRows::storeTourneyRankData(const Json& data) {
    // The whole message is kept under `rankObj`, the field that `storeTourneyFullData` carries
    // over to the new rows.
    if (const Row row = rowOf(data))
        (*row)["rankObj"] = data;
}

// Looks up no row, so the table is filed even for a round that the lobby does not list. It goes by
// `tableKey`, and a second message for the same key replaces the first.
void TourneyRows::storeTourneyGameOpenData(const Json& data) {
    const TourneyRound round = TourneyRound::of(data);
    const JoinedTableVO table{.serverId = textAt(data, "server_id"),
                              .tableId = textAt(data, "table_id"),
                              .tableKey = round.tableKey(),
                              .type = "0",
                              .tournament_id = round.tournamentId,
                              .round_id = round.roundId};
    QVAppModel::getInstance().joinedTableData[table.tableKey] = table;
    Log::LogMessage(fmt::format("Tournament allocation ::tableId== {} tournament_id:{} round_id:{}",
                                table.tableId, round.tournamentId, round.roundId));
}

void TourneyRows::storeRegistration(const TourneyRound& round, bool isRegistered) {
    auto& model = QVAppModel::getInstance();
    const Row row = model.getTourneyObject(round.key());
    // Without a row nothing is recorded, not even in `registeredTables`.
    if (!row) {
        Log::LogMessage("Registration answer for an unknown tournament round " + round.key());
        return;
    }
    tourney_row::setRegistered(*row, isRegistered);
    tourney_row::applyFullRule(*row);
    if (isRegistered)
        model.registeredTables.insert(round.key());
    else
        model.registeredTables.erase(round.key());
}

// Clears both the set and the marks on the rows. If the set were left, `createRow` would mark rows
// for the next player; if the marks were left, the present rows would keep them.
void TourneyRows::forgetRegistrations() {
    auto& model = QVAppModel::getInstance();
    model.registeredTables.clear();
    for (const RowList& list : model.tourneyData) {
        for (const Row& row : list) {
            tourney_row::setRegistered(*row, false);
            row->erase("playerState");
            row->erase("running_table");
        }
    }
}

void TourneyRows::updateServerTime(const Json& data) {
    // A message without a time leaves the running clock untouched.
    if (!hasValue(data, "current_time"))
        return;
    Global::serverTimer = numberAt(data, "current_time");
    // Counts on by local seconds between messages, and each message with a time corrects the
    // drift. The single slot holds the latest timer.
    _serverClock = every(1s, [] { Global::serverTimer += 1; });
}

} // namespace rummy::app
