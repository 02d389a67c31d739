/*
 * Converts between whole-number money and the wire's JSON amounts, and gives the time in seconds.
 */
#include "devserver/Protocol.h"

#include "platform/Clock.h"

#include <cmath>

namespace rummy::devserver {

Json amountJson(Money amount) {
    return amount % WHOLE == 0 ? Json(amount / WHOLE) : Json(static_cast<double>(amount) / WHOLE);
}

Json amountMap(const std::string& currency, Money amount) {
    return {{currency, amountJson(amount)}};
}

Money amountIn(const Json& map, const std::string& currency) {
    constexpr double LARGEST = 1e12;
    const double amount = core::numberAt(map, currency);
    // NaN fails both comparisons and gives zero. Rounding matters: 0.29 * 100 falls just below 29,
    // and truncation would lose a hundredth.
    return amount > 0 && amount < LARGEST ? std::llround(amount * WHOLE) : 0;
}

std::int64_t serverTime() {
    return std::chrono::floor<std::chrono::seconds>(platform::Clock::current().sinceEpoch()).count();
}

} // namespace rummy::devserver
