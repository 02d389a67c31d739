/*
 * Holds the application's shared state and answers lookups on it. Lobby rows lie in lists by tab
 * and sub-tab, while a key index remembers where each was appended. Emptying a list leaves its
 * index entries behind, so getLobbyRow checks the row it finds against the key. Adding, emptying
 * and noting a delta each give the lobby rows a fresh version number. The seat, score and amount
 * helpers keep no state and work on the records passed to them, some also reading the player's
 * alias.
 */
#include "model/QVAppModel.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "model/GameMessageModel.h"
#include "rules/RummyEnums.h"

#include <fmt/format.h>

#include <algorithm>

namespace rummy::model {
namespace {

using core::Global;
using rules::RummyEnums;

struct GameTypeName {
    std::string_view code;
    std::string_view name;
    /// Empty for a type that the quick-join grid does not offer.
    std::string_view gridTitle;
};

// A type with an empty grid title, such as "Best Of 6", is still named by getTypeValue but gets no
// entry from resetCompactData.
constexpr GameTypeName GAME_TYPES[] = {
    {RummyEnums::GAME_TYPE_101, "101 Pool", "101\nPool"},
    {RummyEnums::GAME_TYPE_201, "201 Pool", "201\nPool"},
    {RummyEnums::GAME_TYPE_BO3, "Best Of 3", "Best\nOf 3"},
    {RummyEnums::GAME_TYPE_BO2, "Best Of 2", "Best\nOf 2"},
    {RummyEnums::GAME_TYPE_STRIKE, "PR - Joker", "PR\nJoker"},
    {RummyEnums::GAME_TYPE_NJSTRIKE, "PR - No Joker", "PR - No\nJoker"},
    {RummyEnums::GAME_TYPE_BO6, "Best Of 6", ""},
};

// Gives getDataModel something to refer to when a place has no list, since it returns a reference.
const RowList NO_ROWS;

template <std::size_t Count>
const RowList& listOf(const std::array<RowList, Count>& lists, int subTab) {
    // Testing for 1 first keeps zero and negative numbers away from the subtraction. With three
    // lists, 1 to 3 give indexes 0 to 2, and 4 gives NO_ROWS.
    return subTab >= 1 && std::cmp_less_equal(subTab, Count) ? lists[subTab - 1] : NO_ROWS;
}

/// Counted for the whole run, since a new model must not take up the numbers of the last.
std::uint64_t nextLobbyRowsVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

Row rowAt(const RowList& rows, std::size_t index) {
    // An index kept from before a list was emptied may lie past its end, which yields null.
    return index < rows.size() ? rows[index] : nullptr;
}

} // namespace

QVAppModel& QVAppModel::getInstance() {
    static QVAppModel instance;
    return instance;
}

QVAppModel::QVAppModel() {
    resetCompactData();
}

std::string QVAppModel::langText(std::string_view name) const {
    return langConfig.at("LangConfig.Game").child(name).text();
}

void QVAppModel::setInitialVars() {
    const core::Xml tabs = appConfig.at("Game.RummyConfig.TabConfig");
    selectedTab = core::toInt32(tabs.number("selectedTab"));
    selectedSubTab = core::toInt32(tabs.number("selectedSubTab"));
}

const std::string& QVAppModel::alias() {
    return Global::alias;
}

void QVAppModel::setAlias(std::string alias) {
    Global::alias = std::move(alias);
}

bool QVAppModel::isGuestUser() {
    return alias().starts_with("hb_");
}

const RowList& QVAppModel::getDataModel(int tab, int subTab) const {
    switch (tab) {
    case CASH_TAB:
        return listOf(cashGamesData, subTab);
    case PLAY_CHIPS_TAB:
        return listOf(funGamesData, subTab);
    case TOURNAMENTS_TAB:
        return listOf(tourneyData, subTab);
    default:
        return NO_ROWS;
    }
}

bool QVAppModel::checkGameType(const core::Json& row, const std::vector<SortSelectionVO>& filters) {
    // Each sort type is one bit, so its value must be below the width of unsigned. Take two
    // filters of type 1 and one of type 2: kindsPresent is binary 110. A row that passes just one
    // of the first two gives 010 and is refused; if it also passes the third it gives 110 and is
    // accepted. Without filters both stay 0 and every row passes.
    unsigned kindsPresent = 0;
    unsigned kindsPassed = 0;
    for (const SortSelectionVO& filter : filters) {
        const unsigned kind = 1U << static_cast<unsigned>(filter.sortType);
        kindsPresent |= kind;
        if (filter.accepts(row))
            kindsPassed |= kind;
    }
    return kindsPassed == kindsPresent;
}

void QVAppModel::addLobbyRow(int tab, int subTab, Row row) {
    // The checked access throws std::out_of_range for a sub-tab outside 1 to 3.
    RowList& rows = (tab == CASH_TAB ? cashGamesData : funGamesData).at(subTab - 1);
    // The size before the append is the position the row is about to take. A key that is already
    // indexed is redirected to the new row.
    hashmapCollection[core::textAt(*row, "hashmap")] = {.tab = tab, .subtab = subTab, .index = rows.size()};
    rows.push_back(std::move(row));
    lobbyRowsVersion = nextLobbyRowsVersion();
}

Row QVAppModel::getLobbyRow(const std::string& key) const {
    const auto entry = hashmapCollection.find(key);
    if (entry == hashmapCollection.end())
        return nullptr;
    const auto& [tab, subTab, index] = entry->second;
    const Row row = rowAt(getDataModel(tab, subTab), index);
    // Once a list has been emptied and refilled, an old entry can lead to another table: key "A",
    // filed at index 2, may now find "B" there. The comparison turns that into null.
    return row && core::textAt(*row, "hashmap") == key ? row : nullptr;
}

bool QVAppModel::isFavoriteTable(const std::string& key) const {
    return favoriteTables && std::ranges::any_of(*favoriteTables, [&key](const Row& row) {
               return core::textAt(*row, "hashmap") == key;
           });
}

void QVAppModel::resetCashFunGamesLobbyData(LobbyId id) {
    auto& lists = id == LobbyId::CashPool || id == LobbyId::CashPoints ? cashGamesData : funGamesData;
    if (id == LobbyId::CashPoints || id == LobbyId::PlayChipsPoints) {
        lists[POINTS_SUB_TAB - 1].clear();
    } else {
        // One pool group covers both pool and deals, so they are emptied together, while points
        // has a group of its own.
        lists[POOL_SUB_TAB - 1].clear();
        lists[DEALS_SUB_TAB - 1].clear();
    }
    lobbyRowsVersion = nextLobbyRowsVersion();
}

void QVAppModel::noteLobbyDelta(std::set<std::string> keys) {
    deltaHashmapChanges = std::move(keys);
    // The old number must be saved before the new one is taken. If a delta goes from 7 to 8, a
    // view that drew state 7 need only refresh the changed keys, but one that drew 6 has missed
    // something else.
    versionBeforeDelta = lobbyRowsVersion;
    lobbyRowsVersion = versionAfterDelta = nextLobbyRowsVersion();
}

void QVAppModel::resetCompactData() {
    gameDataForCompactView.clear();
    for (const auto& [code, name, gridTitle] : GAME_TYPES)
        if (!gridTitle.empty())
            gameDataForCompactView[std::string(code)] = {std::string(name), std::string(gridTitle)};
}

bool QVAppModel::getGameType(const std::string& key) const {
    const auto entry = hashmapCollection.find(key);
    // Only the index is consulted, so a table whose row has since been cleared still counts.
    return entry != hashmapCollection.end() &&
           (!Global::isChipBuild() || entry->second.tab == PLAY_CHIPS_TAB);
}

std::optional<BetAmount> QVAppModel::getTableMinBetAmountByKey(const std::string& key) const {
    const Row row = getLobbyRow(key);
    if (!row)
        return std::nullopt;
    // A row was found, so its key is in the index and at() cannot throw here.
    return BetAmount{.amount = core::textAt(*row, "initial_wager_amount"),
                     .type = hashmapCollection.at(key).tab == CASH_TAB ? "Cash_INR" : "Chips"};
}

Row QVAppModel::getTourneyObject(const std::string& key) const {
    const auto entry = trnyHashmapCollection.find(key);
    if (entry == trnyHashmapCollection.end())
        return nullptr;
    // A stale position within the list gives null, but a list number outside the array throws.
    return rowAt(tourneyData.at(entry->second.mainIndex), entry->second.subIndex);
}

Row QVAppModel::getTourneyObject(int tournamentId, int roundId) const {
    return getTourneyObject(fmt::format("{}_{}", tournamentId, roundId));
}

void QVAppModel::resetTournamentLobbyData() {
    // Lists and index are emptied together, because getTourneyObject does not compare the key of
    // the row it finds.
    tourneyData = {};
    trnyHashmapCollection.clear();
}

void QVAppModel::setCurrentTable(const JoinedTableVO& table) {
    currentTableKey = table.tableKey;
    currentTableId = table.tableId;
    joinedTableData[table.tableKey] = table;
}

std::string QVAppModel::getAvatarImage(std::string_view gender) {
    constexpr int POOL_SIZE = 6;
    const bool isMale = gender == "male";
    int& next = isMale ? _nextMaleAvatar : _nextFemaleAvatar;
    // "male" uses pictures 1 to 6, and any other text 7 to 12. With the second counter at 5, the
    // number is 6 + 5 + 1 = 12, giving "Avatar0012", and the counter then wraps to 0.
    const int number = (isMale ? 0 : POOL_SIZE) + next + 1;
    next = (next + 1) % POOL_SIZE;
    return fmt::format("Avatar{:04}", number);
}

int QVAppModel::getSeatNo(std::string_view playerId, const SeatsVO& seats) {
    const SeatDetailVO* seat = seats.find(playerId);
    return seat ? seat->clientSeatNumber : 0;
}

int QVAppModel::getActualSeatId(std::string_view playerId, const SeatsVO& seats) {
    const SeatDetailVO* seat = seats.find(playerId);
    return seat ? seat->serverSeatNumber : 0;
}

int QVAppModel::getClientSeatID(int serverSeat, const SeatsVO& seats) {
    const auto seat = std::ranges::find_if(seats.seats, [&](const auto& candidate) {
        // A place in the list can be null, so that is tested before the seat number is read.
        return candidate && candidate->serverSeatNumber == serverSeat;
    });
    return seat != seats.seats.end() ? (*seat)->clientSeatNumber : 0;
}

bool QVAppModel::getIsUserPlaying(const SeatsVO& seats) {
    const SeatDetailVO* seat = seats.find(alias());
    return seat && (seat->state == RummyEnums::PLAYERSTATE_PLAYING || seat->isOutOfGame());
}

bool QVAppModel::getIsUserDropped(const GameMessageModel& table) {
    const SeatDetailVO* seat = table.game().seatsVO.find(alias());
    return seat && seat->isOutOfGame();
}

double QVAppModel::getPlayerAmtOnTable(std::string_view playerId, const GameMessageModel& table) {
    const SeatDetailVO* seat = table.game().seatsVO.find(playerId);
    return seat ? seat->lockedAmount.amount : 0;
}

int QVAppModel::getPlayerScore(std::string_view playerId, const GameMessageModel& table) {
    const auto& scores = table.game().scoreVO.playersScore;
    const auto score = std::ranges::find(scores, playerId, &PlayerScoreVO::id);
    return score != scores.end() ? core::toInt32(score->totalScore) : 0;
}

std::string QVAppModel::getChipType(std::string_view currency) {
    return std::string(currency == "Cash_INR" ? "INR" : currency);
}

std::optional<std::string> QVAppModel::getBetValue(const core::Json& amounts) {
    const auto& entries = core::members(amounts);
    // The empty case must be caught first, as back() needs at least one entry.
    return entries.empty() ? std::nullopt : core::toOptionalText(entries.back().second);
}

std::string QVAppModel::getAmtPerPoint(const core::Json& amounts) {
    return getBetValue(amounts).value_or("");
}

std::string QVAppModel::getBetValueForStrike(std::string_view amountPerPoint) {
    // An amount of 0.5 per point comes to 0.5 * 80 = 40.
    return core::numberText(core::roundAmount(core::parseNumber(amountPerPoint) * POINTS_PER_BET));
}

std::string QVAppModel::getTypeValue(std::string_view gameType) {
    const auto type = std::ranges::find(GAME_TYPES, gameType, &GameTypeName::code);
    return type != std::end(GAME_TYPES) ? std::string(type->name) : "";
}

} // namespace rummy::model
