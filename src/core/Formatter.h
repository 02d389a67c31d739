#pragma once

#include <string>
#include <vector>

namespace rummy::core {

/// Fills in language texts, pads numbers and makes random texts.
struct Formatter {
    Formatter() = delete;

    /// Puts the first value in place of the first "@1r", the second in place of the first "@2r", and so on.
    static std::string parseTickerMessage(std::string text, const std::vector<std::string>& values);

    /// "05" for 5, "10" for 10.
    static std::string getTwoDecimalValue(double number);

    /// Small letters and digits from the secure random source, so fit for a password.
    static std::string getRandomAlphaNumericString(int length = 8);
};

} // namespace rummy::core
