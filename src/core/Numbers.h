#pragma once

#include <limits>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.
namespace rummy::core {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The shortest text that reads back as the same number: "80", "0.05", "1000000"; "NaN" for no number.
std::string numberText(double value);

/// With exactly that many decimals: "1500.00".
std::string fixedText(double value, int decimals);

/// A decimal or "0x" number with optional blanks around it; NaN for anything else, the empty text included.
double parseNumber(std::string_view text);

/// Drops the fraction and wraps into 32 bits; 0 for NaN and the infinities.
int toInt32(double value);

/// parseNumber cut to 32 bits; 0 for a text that is no number.
int parseInt(std::string_view text);

/// The nearest whole number, halves going up: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value);

/// Rounds to 12 significant digits. Every amount that the client computes goes through here before it is
/// shown or sent, so that 0.07 x 80 is 5.6 and not 5.6000000000000005.
double roundAmount(double value);

} // namespace rummy::core
