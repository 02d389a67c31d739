#pragma once

#include "core/JsonFwd.h"

#include <ctime>
#include <string>
#include <string_view>

namespace rummy::core {

/// A span of time as a countdown shows it, each part in at least two digits.
struct DayCountdown {
    std::string days;
    std::string hours;
    std::string minutes;
    std::string seconds;
};

/// Time stamps, countdown texts and form-encoded replies.
struct Lib {
    Lib() = delete;

    /// Whole milliseconds since the Unix epoch.
    static double getTimeStamp();
    /// Whole milliseconds since the app started.
    static double getTimer();
    /// The seconds since the app started, rounded to two decimals.
    static double getSeconds();
    /// The same with both decimals written, as log lines give them.
    static std::string secondsSinceStart();

    /// The device's local date and time at that many seconds since the epoch; the epoch for an absurd number.
    static std::tm localTime(double secondsSinceEpoch);

    /// The year, the month from 0, the day and the time stamp, run together.
    static std::string genarateUniqueID();

    /// "02:05" for 125. A part of a second counts as a whole one; no number, or a negative one, gives
    /// "00:00".
    static std::string dupSecondsToTimeSt(double seconds);
    static DayCountdown convertToDDHHMMSS(double seconds);

    /// The record of "a=1&b=x%20y": values that read as numbers become numbers, the others decoded text.
    static Json getVarsObject(std::string_view text);
};

} // namespace rummy::core
