#pragma once

#include <optional>
#include <string>

namespace rummy::lobby {

/// The wallet as the player reads it.
struct Balances {
    /// With bonuses and held cash.
    std::string cash;
    std::string playChips;

    /// Nothing until this account's first wallet answer.
    static std::optional<Balances> current();
};

} // namespace rummy::lobby
