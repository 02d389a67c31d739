#pragma once

#include "core/Json.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rummy::devserver {

using core::Json;

/// Hundredths of a rupee or of a chip, so that sums are exact.
using Money = std::int64_t;
inline constexpr Money WHOLE = 100;

inline const std::string CASH = "Cash_INR";
inline const std::string CHIPS = "Chips";

/// An amount as the wire has it: 80 or 0.05.
Json amountJson(Money amount);
/// `{"Chips": 80}`
Json amountMap(const std::string& currency, Money amount);
/// Zero for a currency that the map lacks, and for what is no sensible amount.
Money amountIn(const Json& map, const std::string& currency);

/// Seconds since 1970.
std::int64_t serverTime();

/// A request that is not granted. It reaches the client as an error packet or a JSON-RPC error.
struct Refusal : std::runtime_error {
    Refusal(const std::string& message, std::string errorCode)
        : std::runtime_error(message), code(std::move(errorCode)) {}

    std::string code;
};

} // namespace rummy::devserver
