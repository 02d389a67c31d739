#pragma once

namespace rummy::model {

inline constexpr int CASH_TAB = 1;
inline constexpr int PLAY_CHIPS_TAB = 2;
inline constexpr int TOURNAMENTS_TAB = 3;

/// The sub-tabs of the first two tabs.
inline constexpr int POOL_SUB_TAB = 1;
inline constexpr int POINTS_SUB_TAB = 2;
inline constexpr int DEALS_SUB_TAB = 3;

/// A place in the lobby; both numbers count from 1.
struct LobbyTab {
    int tab = CASH_TAB;
    int subTab = 1;

    bool operator==(const LobbyTab&) const = default;
};

} // namespace rummy::model
