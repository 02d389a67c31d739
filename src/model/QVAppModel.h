#pragma once

#include "core/Json.h"
#include "core/Xml.h"
#include "model/lobby/CompactViewItemVO.h"
#include "model/lobby/Filters.h"
#include "model/lobby/Row.h"
#include "model/lobby/TabVO.h"
#include "model/session/JoinedTableVO.h"
#include "model/table/SeatRecords.h"
#include "rules/ValidateMeldGroups.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rummy::model {

struct GameMessageModel;

/// The server's groups of lobby tables, which it calls tournament ids.
enum class LobbyId { PlayChipsPool = 2, CashPool = 3, PlayChipsPoints = 15, CashPoints = 16 };

/// Where a lobby row was filed. Entries are never removed, so the place may since hold another row or none.
struct LobbyIndexEntry {
    int tab = CASH_TAB;
    int subtab = POOL_SUB_TAB;
    std::size_t index = 0;
};

/// The list that holds a tournament row, and the row's position in it.
struct TourneyIndexEntry {
    std::size_t mainIndex = 0;
    std::size_t subIndex = 0;
};

enum class LobbyViewType { Grid, List };

/// The guest registration under way.
struct GuestLogin {
    /// Empty until the server has granted one.
    std::string alias;
    std::string password;
};

/// The one model of the application: configuration, session, lobby, tournaments and the player's tables.
class QVAppModel {
public:
    /// A points table's bet is what a full count of this many points would cost.
    static constexpr double POINTS_PER_BET = 80;

    static QVAppModel& getInstance();
    QVAppModel();

    // The configuration; each document is its root element.

    core::Xml appConfig;
    core::Xml uiConfig;
    core::Xml langConfig;
    core::Xml tourneyInstructions;
    /// The lobby seed.
    core::Json tablesObj;

    /// The language text of that name; empty when there is none.
    std::string langText(std::string_view name) const;
    /// Takes the first tab and sub-tab from the configuration.
    void setInitialVars();

    // The session.

    /// The player's alias; empty before the first login.
    static const std::string& alias();
    static void setAlias(std::string alias);
    static bool isGuestUser();

    std::string sessionId;
    int accountId = 0;
    bool isValidSession = false;
    bool isCheckedRememberMe = true;
    /// The remembered login, for the login screen's fields.
    std::string storedUName;
    std::string storedPwd;
    GuestLogin guestObj;
    std::string geoAddress;
    std::string geoPostalCode;

    // The device.

    /// Whether the internet was reachable when last probed.
    bool isConnected = true;
    bool isInPotrait = true;

    // How the lobby is shown.

    std::vector<TabVO> tabData;
    /// The filter panels: pool, points, deals, tournaments.
    std::vector<SortPanelVO> sortData;
    /// For each tab, the types of its sub-tabs.
    std::vector<std::vector<std::string>> tourneyTabsList;
    int selectedTab = CASH_TAB;
    int selectedSubTab = 1;
    LobbyViewType lobbyViewType = LobbyViewType::Grid;
    std::vector<SortSelectionVO> selectedSortOptions;
    FilterMemory clientSortSelection;
    int playersCount = 0;

    /// The rows of a sub-tab, both numbers counting from 1; none for a place that has no list.
    const RowList& getDataModel(int tab, int subTab) const;
    /// Filters of one kind are alternatives, and every kind that has a filter must accept the row.
    static bool checkGameType(const core::Json& row, const std::vector<SortSelectionVO>& filters);

    // The lobby's tables.

    /// By sub-tab.
    std::array<RowList, 3> cashGamesData;
    std::array<RowList, 3> funGamesData;
    /// By table key.
    std::unordered_map<std::string, LobbyIndexEntry> hashmapCollection;
    /// The state of the table rows: a number of its own for each change in the run, so that a view can tell
    /// whether the last delta is all that it has missed.
    std::uint64_t lobbyRowsVersion = 0;
    /// The keys of the rows that the last delta or short summary changed, and the states of the rows that it
    /// went from and to.
    std::set<std::string> deltaHashmapChanges;
    std::uint64_t versionBeforeDelta = 0;
    std::uint64_t versionAfterDelta = 0;
    /// The very rows of the lists; none until the server has sent its list.
    std::optional<RowList> favoriteTables;
    /// The quick-join grid, by game type.
    std::map<std::string, CompactViewItemVO, std::less<>> gameDataForCompactView;

    /// Appends the row to a list and indexes it under its `hashmap`.
    void addLobbyRow(int tab, int subTab, Row row);
    /// The row with that table key; null when the lobby does not list it, or no longer does.
    Row getLobbyRow(const std::string& key) const;
    /// Empties the lists that a summary of this group fills.
    void resetCashFunGamesLobbyData(LobbyId id);
    /// After the fields of these rows have changed.
    void noteLobbyDelta(std::set<std::string> keys);
    void resetCompactData();
    bool isFavoriteTable(const std::string& key) const;
    /// Whether this build may list a running table with that key.
    bool getGameType(const std::string& key) const;
    std::optional<BetAmount> getTableMinBetAmountByKey(const std::string& key) const;

    // Tournaments. A round's key is its tournament id, "_" and its round id.

    /// By sub-tab.
    std::array<RowList, 5> tourneyData;
    std::unordered_map<std::string, TourneyIndexEntry> trnyHashmapCollection;
    /// The keys of the rounds that the last delta changed.
    std::set<std::string> trnyDeltaHashmap;
    /// The keys of the rounds that the player is registered for.
    std::set<std::string> registeredTables;

    static constexpr std::array<std::string_view, 7> weekDays{"Sun", "Mon", "Tue", "Wed",
                                                              "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    /// Null for a round that is unknown or has shut down.
    Row getTourneyObject(const std::string& key) const;
    Row getTourneyObject(int tournamentId, int roundId) const;
    void resetTournamentLobbyData();

    // The player's tables.

    /// The running tables as the server lists them, each with `key`, `table_id` and `server`.
    RowList activeTablesData;
    /// By table key.
    std::map<std::string, JoinedTableVO> joinedTableData;
    /// The table being joined, opened or brought to the front.
    std::string currentTableKey;
    std::string currentTableId;
    /// A running table has been reopened in this run, so a hand is laid out without waiting for the toss.
    bool isUnfinishedRequest = false;
    /// The refund that the last join brought along: an amount map, or null.
    core::Json dropAndGoRefund;
    /// At most one offer for each table being left.
    std::vector<DropAndGoOffer> toBeJoinTableData;
    rules::ValidateMeldGroups cardGroupValidator;

    /// Files the table under its key, and makes it the one that is opened next.
    void setCurrentTable(const JoinedTableVO& table);
    /// The next picture of that gender's six, which go round across all tables.
    std::string getAvatarImage(std::string_view gender);

    // Seats and scores. Each number is 0 for a player who has no seat or no score.

    /// The client's seat number, and the server's.
    static int getSeatNo(std::string_view playerId, const SeatsVO& seats);
    static int getActualSeatId(std::string_view playerId, const SeatsVO& seats);
    static int getClientSeatID(int serverSeat, const SeatsVO& seats);
    /// Whether the player was dealt into this game, even if they have dropped since.
    static bool getIsUserPlaying(const SeatsVO& seats);
    static bool getIsUserDropped(const GameMessageModel& table);
    static double getPlayerAmtOnTable(std::string_view playerId, const GameMessageModel& table);
    static int getPlayerScore(std::string_view playerId, const GameMessageModel& table);

    // Amounts and names as the player reads them.

    /// The unit of a currency key: "INR" for "Cash_INR".
    static std::string getChipType(std::string_view currency);
    /// The amount of a one-key amount map; for an empty map nothing, and "".
    static std::optional<std::string> getBetValue(const core::Json& amounts);
    static std::string getAmtPerPoint(const core::Json& amounts);
    static std::string getBetValueForStrike(std::string_view amountPerPoint);
    /// The name of a game type; empty for an unknown one.
    static std::string getTypeValue(std::string_view gameType);

private:
    int _nextMaleAvatar = 0;
    int _nextFemaleAvatar = 0;
};

} // namespace rummy::model
