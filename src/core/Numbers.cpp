/*
 * Converts doubles to and from text and rounds them. Reading goes through `parseNumber`, which
 * strips blanks and one sign and leaves the digits to `parseUnsigned`. Failure travels as NaN,
 * until `toInt32` turns it into 0.
 */
#include "core/Numbers.h"

#include "core/Text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace rummy::core {
namespace {

/// NaN unless the digits make up the whole text.
template <typename Number, typename Format>
double readAll(std::string_view digits, Format format) {
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, format);
    // `from_chars` stops at the first character it cannot use, so "12px" would pass as 12 without
    // the test for the end. A number out of range sets `ec` and gives NaN too.
    return result.ec == std::errc() && result.ptr == end ? static_cast<double>(value) : NOT_A_NUMBER;
}

double parseUnsigned(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        return readAll<std::uint64_t>(text.substr(2), 16);
    // from_chars would also take "inf", "nan" and a second sign.
    return text.find_first_of("0123456789.") == 0 ? readAll<double>(text, std::chars_format::general)
                                                  : NOT_A_NUMBER;
}

} // namespace

std::string numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";               // Also for the negative zero.
    std::array<char, 350> buffer; // The smallest double has 324 decimals.
    // Fixed format without a precision writes the shortest digits that read back the same, never
    // an exponent. No terminating zero is written, so `result.ptr` marks the end.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

std::string fixedText(double value, int decimals) {
    return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : numberText(value);
}

double parseNumber(std::string_view text) {
    text = trim(text);
    // The sign is taken off here because `parseUnsigned` refuses one; "--5" therefore gives NaN,
    // while "-0x10" gives -16.
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    return isNegative ? -parseUnsigned(text) : parseUnsigned(text);
}

int toInt32(double value) {
    constexpr double RANGE = 4294967296.0;
    // The remainder fits 64 bits, which keeps the first cast defined; the second keeps the low 32
    // bits, so 4294967295 gives -1.
    return std::isfinite(value) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(value, RANGE))) : 0;
}

int parseInt(std::string_view text) {
    return toInt32(parseNumber(text));
}

double roundHalfUp(double value) {
    const double below = std::floor(value);
    // Comparing the fraction avoids adding 0.5 to the value, a sum that can itself round up:
    // 0.49999999999999994 would become 1 instead of 0.
    return value - below >= 0.5 ? below + 1 : below;
}

double roundAmount(double value) {
    // Goes through text so that the result is the double nearest to the short decimal. Large
    // values come out as "1e+15", which `parseNumber` also reads.
    return std::isfinite(value) ? parseNumber(fmt::format("{:.12g}", value)) : value;
}

} // namespace rummy::core
