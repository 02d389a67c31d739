/*
 * Turns the platform clock's readings into time stamps and countdown texts, and form-encoded
 * replies into JSON records. Times travel as doubles: the two clock reads give milliseconds, while
 * the countdowns and `localTime` take seconds. Nothing is kept between calls, so they may come in
 * any order.
 */
#include "core/Lib.h"

#include "core/Formatter.h"
#include "core/Json.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/Clock.h"

#include <fmt/format.h>

#include <cmath>

namespace rummy::core {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;

// NaN and the infinities fail the finite test and become 0 along with the negatives, so no
// remainder below is taken of them.
double timeLeft(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

std::string twoDigits(double value) {
    return Formatter::getTwoDecimalValue(std::floor(value));
}

} // namespace

double Lib::getTimeStamp() {
    return static_cast<double>(platform::Clock::current().sinceEpoch().count());
}

double Lib::getTimer() {
    const auto elapsed = std::chrono::round<std::chrono::milliseconds>(platform::Clock::current().elapsed());
    return static_cast<double>(elapsed.count());
}

double Lib::getSeconds() {
    // Rounds in hundredths of a second: 1234 ms gives 123.4, then 123, then 1.23.
    return roundHalfUp(getTimer() / 10) / 100;
}

std::string Lib::secondsSinceStart() {
    return fixedText(getSeconds(), 2);
}

std::tm Lib::localTime(double secondsSinceEpoch) {
    // Casting a double that `time_t` cannot hold is undefined, hence the bound. NaN fails the
    // comparison too and lands on 0.
    constexpr double FARTHEST = 1e13;
    const auto time =
        static_cast<std::time_t>(std::abs(secondsSinceEpoch) < FARTHEST ? secondsSinceEpoch : 0);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::string Lib::genarateUniqueID() {
    const double now = getTimeStamp();
    const std::tm date = localTime(now / 1000);
    return fmt::format("{}{}{}{}", date.tm_year + 1900, date.tm_mon, date.tm_mday, numberText(now));
}

std::string Lib::dupSecondsToTimeSt(double seconds) {
    // Rounding up before the split lets 59.2 carry over to "01:00"; rounding the seconds alone
    // would show 60 of them.
    const double total = std::ceil(timeLeft(seconds));
    return twoDigits(total / MINUTE) + ":" + twoDigits(std::fmod(total, MINUTE));
}

DayCountdown Lib::convertToDDHHMMSS(double seconds) {
    const double total = timeLeft(seconds);
    // Each part is what the next larger unit leaves over: 90061 seconds give 1 day, 1 hour, 1
    // minute and 1 second. Fractions are dropped here, so 0.5 shows as all zeros.
    return {.days = twoDigits(total / DAY),
            .hours = twoDigits(std::fmod(total, DAY) / HOUR),
            .minutes = twoDigits(std::fmod(total, HOUR) / MINUTE),
            .seconds = twoDigits(std::fmod(total, MINUTE))};
}

Json Lib::getVarsObject(std::string_view text) {
    Json variables = Json::object();
    for (const std::string& piece : split(text, '&')) {
        // The first equals sign ends the name, so "a=b=c" gives `a` the text "b=c". A piece
        // without one is skipped.
        const auto equals = piece.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string value = piece.substr(equals + 1);
        const double number = parseNumber(value);
        // The raw value is tried as a number before decoding, so "%31" becomes the text "1", not a
        // number. A repeated name keeps its last value.
        variables[piece.substr(0, equals)] = std::isnan(number) ? Json(percentDecode(value)) : Json(number);
    }
    return variables;
}

} // namespace rummy::core
