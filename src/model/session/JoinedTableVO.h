#pragma once

#include <optional>
#include <string>

namespace rummy::model {

/// Where to connect for a table that the player joined, watches, reopened or was given in a tournament.
struct JoinedTableVO {
    std::string serverId;
    /// Empty or "null" while a tournament has no table for the player.
    std::string tableId;
    std::string tableKey;
    /// "join", "watch", or "0" for a tournament table; empty for a reopened one.
    std::string type;

    // Only for a tournament table.
    std::string tournament_id;
    std::string round_id;
};

/// The stake of a lobby table.
struct BetAmount {
    std::string amount;
    /// The currency key: "Chips" or "Cash_INR".
    std::string type;

    bool operator==(const BetAmount&) const = default;
};

/// The table that the server has found for a player who wants to drop and go.
struct DropAndGoOffer {
    /// The table being left.
    std::string source_table_id;
    /// "equal", "higher", or "new" when no table is running.
    std::string type;
    /// Nothing when the lobby does not list the offered table.
    std::optional<BetAmount> bet_amount;
    JoinedTableVO table;
};

} // namespace rummy::model
