/*
 * Small text helpers that fill numbered placeholders, pad numbers and draw random characters.
 */
#include "core/Formatter.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/device/Random.h"

namespace rummy::core {

std::string Formatter::parseTickerMessage(std::string text, const std::vector<std::string>& values) {
    // Placeholders count from 1, so `values[0]` replaces "@1r". The closing "r" keeps "@1r" from
    // matching inside "@10r".
    for (std::size_t i = 0; i < values.size(); ++i)
        text = replaceFirst(std::move(text), "@" + std::to_string(i + 1) + "r", values[i]);
    return text;
}

std::string Formatter::getTwoDecimalValue(double number) {
    return (number < 10 ? "0" : "") + numberText(number);
}

std::string Formatter::getRandomAlphaNumericString(int length) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    // The upper bound is the last index, 35 for 36 characters.
    for (int i = 0; i < length; ++i)
        text += ALPHABET[platform::secureRandom(0, ALPHABET.size() - 1)];
    return text;
}

} // namespace rummy::core
