/*
 * Reads and writes JSON without failing on absent or mistyped data. `members` and `elements` treat
 * a value of the wrong kind as empty, and `member` and `element` answer with a shared null, so
 * lookups can be chained without checks. The conversions `toText`, `toNumber` and `toFlag` define
 * what each kind of value means, and the `...At` functions combine them with a lookup.
 */
#include "core/Json.h"

#include "core/Numbers.h"

#include <cmath>

namespace rummy::core {
namespace {

// Lives as long as the program, which lets `member` and `element` return a reference even when
// nothing was found.
const Json NULL_VALUE;

// Declared ahead because objects and arrays call it for their contents, and it calls them in turn.
void write(const Json& value, std::string& out);

void writeScalar(const Json& value, std::string& out) {
    // Typed text may hold broken UTF-8, which must not stop a message from being sent.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void writeObject(const Json& record, std::string& out) {
    out += '{';
    for (const char* separator = ""; const auto& [key, value] : members(record)) {
        // Yields the empty text the first time and "," from then on, so no comma leads or trails.
        out += std::exchange(separator, ",");
        // The key becomes a JSON string on the way in, which gives it its quotes and escapes.
        writeScalar(key, out);
        out += ':';
        write(value, out);
    }
    out += '}';
}

void writeArray(const Json& list, std::string& out) {
    out += '[';
    for (const char* separator = ""; const Json& value : list) {
        out += std::exchange(separator, ",");
        write(value, out);
    }
    out += ']';
}

void write(const Json& value, std::string& out) {
    if (value.is_object())
        writeObject(value, out);
    else if (value.is_array())
        writeArray(value, out);
    else if (value.is_number_float() && std::isfinite(value.get<double>()))
        out += numberText(value.get<double>());
    else
        writeScalar(value, out);
}

} // namespace

std::string writeJson(const Json& value) {
    std::string text;
    write(value, text);
    return text;
}

// A member that is present but null still gives a pointer; `hasValue` is the test that treats null
// as absent.
const Json* findMember(const Json& record, std::string_view key) {
    for (const auto& [name, value] : members(record))
        if (name == key)
            return &value;
    return nullptr;
}

// The reference points into `record`, so it must not be used after the record is changed or gone.
const Json& member(const Json& record, std::string_view key) {
    const Json* value = findMember(record, key);
    return value ? *value : NULL_VALUE;
}

const Json& element(const Json& list, std::size_t index) {
    return index < elements(list).size() ? list[index] : NULL_VALUE;
}

const Json::object_t& members(const Json& record) {
    static const Json::object_t none;
    return record.is_object() ? record.get_ref<const Json::object_t&>() : none;
}

const Json::array_t& elements(const Json& list) {
    static const Json::array_t none;
    return list.is_array() ? list.get_ref<const Json::array_t&>() : none;
}

// A string comes back without quotes and null as empty text; booleans, integers, objects and
// arrays come back as their JSON.
std::string toText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return numberText(value.get<double>());
    return value.is_null() ? std::string() : writeJson(value);
}

std::optional<std::string> toOptionalText(const Json& value) {
    return value.is_null() ? std::nullopt : std::optional(toText(value));
}

std::vector<std::string> toTexts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& value : elements(list))
        texts.push_back(toText(value));
    return texts;
}

double toNumber(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    // Null, objects and arrays are no number, which `numberAt` with a fallback relies on.
    return value.is_string() ? parseNumber(value.get_ref<const std::string&>()) : NOT_A_NUMBER;
}

int toInt(const Json& value) {
    return toInt32(toNumber(value));
}

bool toFlag(const Json& value) {
    // Any text that is not empty counts as true, even "0" or "false". Objects and arrays are true
    // even when empty; null, 0 and NaN are false.
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    const double number = toNumber(value);
    return value.is_structured() || (number != 0 && !std::isnan(number));
}

bool hasValue(const Json& record, std::string_view key) {
    return !member(record, key).is_null();
}

std::string textAt(const Json& record, std::string_view key) {
    return toText(member(record, key));
}

std::optional<std::string> optionalTextAt(const Json& record, std::string_view key) {
    return toOptionalText(member(record, key));
}

double numberAt(const Json& record, std::string_view key) {
    return toNumber(member(record, key));
}

double numberAt(const Json& record, std::string_view key, double fallback) {
    const double number = numberAt(record, key);
    return std::isnan(number) ? fallback : number;
}

int intAt(const Json& record, std::string_view key) {
    return toInt(member(record, key));
}

bool flagAt(const Json& record, std::string_view key) {
    return toFlag(member(record, key));
}

// Members are replaced whole, not merged in depth, and those that `source` lacks stay. A source
// that is not an object changes nothing. It must not lie inside `target`, whose members may move
// while it grows.
void copyMembers(Json& target, const Json& source) {
    for (const auto& [key, value] : members(source))
        target[key] = value;
}

} // namespace rummy::core
