#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text.
namespace rummy::core {

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string_view trim(std::string_view text);

/// Only ASCII letters change.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Counts characters, not bytes.
std::size_t characterCount(std::string_view text);
/// Never cuts a character in two.
std::string firstCharacters(std::string_view text, std::size_t count);

/// Decodes %XX and %uXXXX. A plus sign, and a percent sign that starts neither, stay as they are.
std::string percentDecode(std::string_view text);

} // namespace rummy::core
