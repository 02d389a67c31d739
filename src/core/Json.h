#pragma once

#include "core/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Servers send ids as numbers or as text, and leave members out at will. None of these reads can fail:
// whatever is missing or of another kind gives the stated empty result.
namespace rummy::core {

/// Copying and writing a value recurse, so deeper nesting is refused at the door.
inline constexpr std::size_t MAX_JSON_DEPTH = 64;

/// Nothing for malformed or too deeply nested text. Integers keep all of their 64 bits.
std::optional<Json> parseJson(std::string_view text);
/// The kind of value that `parseJson` would give, found without building it; nothing where it would give
/// none.
std::optional<Json::value_t> jsonKind(std::string_view text);

/// Compact text with numbers in their shortest form (80, never 80.0); NaN is written as null.
std::string writeJson(const Json& value);

/// Tells an absent member (no pointer) from one that is null.
const Json* findMember(const Json& record, std::string_view key);

/// Null when absent.
const Json& member(const Json& record, std::string_view key);
const Json& element(const Json& list, std::size_t index);

/// For range loops; empty unless the value is an object, or a list.
const Json::object_t& members(const Json& record);
const Json::array_t& elements(const Json& list);

/// Numbers in their shortest form, integers digit for digit, records and lists as JSON, null as "".
std::string toText(const Json& value);
/// As toText, but nothing for null.
std::optional<std::string> toOptionalText(const Json& value);
/// The text of each element of a list.
std::vector<std::string> toTexts(const Json& list);
/// A number, a text that reads as one, or a flag as 0 or 1; NaN otherwise.
double toNumber(const Json& value);
/// toNumber cut to 32 bits; 0 for what is no number.
int toInt(const Json& value);
/// False for null, false, 0, NaN and ""; true for everything else.
bool toFlag(const Json& value);

/// Present and not null.
bool hasValue(const Json& record, std::string_view key);
std::string textAt(const Json& record, std::string_view key);
std::optional<std::string> optionalTextAt(const Json& record, std::string_view key);
double numberAt(const Json& record, std::string_view key);
/// The fallback stands in for a member that is absent or no number.
double numberAt(const Json& record, std::string_view key, double fallback);
int intAt(const Json& record, std::string_view key);
bool flagAt(const Json& record, std::string_view key);

/// Copies every member of `source` onto `target`, replacing those of the same name.
void copyMembers(Json& target, const Json& source);

} // namespace rummy::core
