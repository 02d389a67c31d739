#pragma once

#include "core/JsonFwd.h"

#include <set>
#include <string>

namespace rummy::app {

/// Builds the lobby's table rows in the application model from the server's summaries, and keeps the
/// favourites among them.
class LobbyRows {
public:
    /// Fills the lists from the packaged seed, which is also the only source of the quick-join grid.
    void storeSeed(const core::Json& seed);

    /// Each takes the data of the lobby message of that name.
    void storePartialSummary(const core::Json& data);
    static void storeDeltaSummary(const core::Json& data);
    static void storeShortSummary(const core::Json& data);
    void storeFavorites(const core::Json& data) const;

    static void setFavorite(const std::string& key, bool isFavorite);

private:
    /// The lobby is complete once each of its groups has had a summary.
    std::set<int> _receivedIds;
};

} // namespace rummy::app
