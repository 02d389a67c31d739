/*
 * Turns values into the JSON text the server expects, and reads its answers with a reader of its
 * own. The reader takes one token at a time from the front of the text; a finished value goes into
 * the innermost open container, or becomes the result when none is open. Malformed input throws
 * `UnreadableJson`, while a text without a complete value gives an empty optional.
 */
#include "services/rpc/Marshalling.h"

#include "core/Json.h"
#include "core/Numbers.h"
#include "core/Text.h"

#include <fmt/format.h>

namespace rummy::services {

using core::Json;

namespace {

// Used both to build a date and to find it again in the written text, so the two must agree.
constexpr const char* CLASS_HINT = "__jsonclass__";
constexpr const char* BAD_SOURCE = "Bad JSON source";

/// Reads without recursion, holding the open containers on a stack.
class Reader {
public:
    // Keeps a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : _rest(text) {}

    // Uses the reader up. For {"a":[1]} the object opens, "a" waits as its key, the list opens and
    // takes 1, then closes into the object under "a", and the object closes into the result. A
    // text that ends inside a container, such as "[1", gives nothing.
    std::optional<Json> read() && {
        while (!_rest.empty())
            readToken();
        return std::move(_result);
    }

private:
    struct Container {
        Json value;
        // The name that waits for its value; stays empty in a list.
        std::optional<std::string> key;
    };

    void readToken() {
        // Commas and colons separate tokens just as blanks do, so "[1 2]" reads like "[1,2]".
        if (takeOneOf(" \t\n\r:,"))
            return;
        if (take("{"))
            open(Json::object());
        else if (take("["))
            open(Json::array());
        else if (takeOneOf("}]"))
            close();
        else
            add(readScalar());
    }

    Json readScalar() {
        if (take("\""))
            return readText('"');
        if (take("'"))
            return readText('\'');
        if (take("true"))
            return true;
        if (take("false"))
            return false;
        if (take("null"))
            return nullptr;
        return readNumber();
    }

    // The tokens are skipped first and then parsed as one piece. With "-12.5e3," the rest shrinks
    // from 8 characters to 1, so the first 7 are parsed. Whole numbers become doubles too.
    double readNumber() {
        const std::string_view start = _rest;
        take("-");
        if (!takeDigits())
            throw UnreadableJson(BAD_SOURCE);
        if (take("."))
            takeDigits();
        if (takeOneOf("eE")) {
            const bool isSigned = takeOneOf("-+");
            if (!takeDigits() && !isSigned)
                throw UnreadableJson("Expected -, 0-9 but found " + core::firstCharacters(_rest, 1));
        }
        return core::parseNumber(start.substr(0, start.size() - _rest.size()));
    }

    // The opening quote is already taken. A text without its closing quote ends in the throw of
    // `next`.
    std::string readText(char quote) {
        std::string text;
        for (char c = next(); c != quote; c = next())
            text += c == '\\' ? readEscape() : std::string(1, c);
        return text;
    }

    std::string readEscape() {
        constexpr std::string_view LETTERS = "bfnrt";
        constexpr std::string_view CONTROLS = "\b\f\n\r\t";
        const char c = next();
        if (c == 'u')
            return readCodeUnits();
        // The two lists run in parallel: "n" is at index 2, where the newline stands. Other
        // characters, such as a quote or a slash, stand for themselves.
        const std::size_t letter = LETTERS.find(c);
        return std::string(1, letter == std::string_view::npos ? c : CONTROLS[letter]);
    }

    /// Takes a whole run of "\uXXXX", because two of them may make one character.
    std::string readCodeUnits() {
        constexpr std::size_t DIGITS = 4;
        std::string units;
        do {
            const std::string_view digits = _rest.substr(0, DIGITS);
            if (digits.size() < DIGITS ||
                digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
                throw UnreadableJson(BAD_SOURCE);
            units.append("%u").append(digits);
            _rest.remove_prefix(DIGITS);
        } while (take("\\u"));
        return core::percentDecode(units);
    }

    void open(Json container) {
        // Tested before the push, so at most `MAX_JSON_DEPTH` containers are open at once.
        if (_open.size() == core::MAX_JSON_DEPTH)
            throw UnreadableJson(BAD_SOURCE);
        _open.push_back({std::move(container), std::nullopt});
    }

    void close() {
        if (_open.empty())
            throw UnreadableJson(BAD_SOURCE);
        // Moved out before the pop destroys it; `add` then finds the parent on top of the stack.
        Json value = std::move(_open.back().value);
        _open.pop_back();
        add(std::move(value));
    }

    void add(Json value) {
        if (_open.empty()) {
            // The first complete value is the result, and later ones are dropped.
            if (!_result)
                _result = std::move(value);
            return;
        }
        // In an object, texts serve in turn as key and value. The exchange empties the key as it
        // is used, so the next text is a key again. A repeated name overwrites the earlier value,
        // and a key that is no text throws.
        auto& [container, key] = _open.back();
        if (container.is_array())
            container.push_back(std::move(value));
        else if (key)
            container[*std::exchange(key, std::nullopt)] = std::move(value);
        else if (value.is_string())
            key = value.get<std::string>();
        else
            throw UnreadableJson(BAD_SOURCE);
    }

    char next() {
        if (_rest.empty())
            throw UnreadableJson(BAD_SOURCE);
        const char c = _rest.front();
        _rest.remove_prefix(1);
        return c;
    }

    bool take(std::string_view word) { return skip(_rest.starts_with(word) ? word.size() : 0); }
    bool takeOneOf(std::string_view characters) {
        return skip(_rest.substr(0, 1).find_first_of(characters) == 0 ? 1 : 0);
    }
    // In a rest made up of digits the search finds no end, and the minimum then takes the whole
    // rest.
    bool takeDigits() { return skip(std::min(_rest.find_first_not_of("0123456789"), _rest.size())); }

    bool skip(std::size_t count) {
        _rest.remove_prefix(count);
        return count > 0;
    }

    std::string_view _rest;
    std::vector<Container> _open;
    std::optional<Json> _result;
};

} // namespace

Json dateTime(std::chrono::sys_seconds moment) {
    // Rounding down keeps the time of day positive before 1970 too: one second before the epoch
    // gives 1969, 12, 31, 23, 59, 59. The fields are in UTC.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(moment - midnight);
    const Json fields{int(date.year()),     unsigned(date.month()), unsigned(date.day()),
                      time.hours().count(), time.minutes().count(), time.seconds().count()};
    return {{CLASS_HINT, Json::array({"DateTime", fields})}};
}

std::string marshall(const Json& value) {
    // A date is the one place with a blank. Its unescaped quotes cannot stand inside a text.
    const std::string dateOpening = fmt::format(R"({{"{}":["DateTime",)", CLASS_HINT);
    // A date then reads {"__jsonclass__":["DateTime", [2024,3,5,14,7,9]]}, with the blank before
    // the inner list.
    return core::replaceAll(core::writeJson(value), dateOpening, dateOpening + ' ');
}

// Dates are not turned back: an object with the class hint stays a plain object.
std::optional<Json> unmarshall(std::string_view text) {
    return Reader(text).read();
}

} // namespace rummy::services
