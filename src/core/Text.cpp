/*
 * Splits, joins, trims and replaces text, changes its case, and decodes percent escapes, treating
 * strings as UTF-8 bytes. In `percentDecode`, `takeEscape` reads an escape and moves the view past
 * it, `completeCharacter` joins surrogate halves and `appendUtf8` writes the result. The two
 * functions that count characters rest on `startsCharacter`. No state is kept between calls.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace rummy::core {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character. Of the bytes
// C3 A9 only the first counts.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

// Moves only the 26 ASCII letters from `fromA` on. Bytes of longer UTF-8 characters lie outside
// that range and stay as they are.
std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= fromA && letter < fromA + 26)
            letter = static_cast<char>(letter - fromA + toA);
    return result;
}

/// Takes the prefix and that many hexadecimal digits off the front of the text, when they are there.
std::optional<unsigned> takeEscape(std::string_view& text, std::string_view prefix, std::size_t digits) {
    const std::size_t length = prefix.size() + digits;
    if (!text.starts_with(prefix) || text.size() < length)
        return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + length;
    // The end is reached only if every digit is hexadecimal. "%4G" stops at the G, and the text is
    // left untouched for the caller to try otherwise.
    if (std::from_chars(text.data() + prefix.size(), end, value, 16).ptr != end)
        return std::nullopt;
    text.remove_prefix(length);
    return value;
}

/// Joins a UTF-16 surrogate with its partner at the front of the text; a lone one is the replacement
/// character.
unsigned completeCharacter(unsigned unit, std::string_view& text) {
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    // Works on a copy, so that an escape which is no fitting partner stays in the text and is
    // decoded by itself.
    std::string_view rest = text;
    // A missing partner reads as 0, which the range test below turns down like any other misfit.
    const unsigned low = takeEscape(rest, "%u", 4).value_or(0);
    if (unit > 0xDBFF || low < 0xDC00 || low > 0xDFFF)
        return 0xFFFD;
    text = rest;
    // Each half carries ten bits: D83D and DE00 give 10000 + F400 + 200 = 1F600, all in
    // hexadecimal.
    return 0x10000 + ((unit - 0xD800) << 10U) + (low - 0xDC00);
}

void appendUtf8(std::string& text, unsigned character) {
    constexpr unsigned LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The number of continuation bytes, which also picks the lead mark. Hexadecimal 20AC needs
    // two: the lead byte E2 takes the top bits, then 82 and AC take six bits each.
    unsigned following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(LEAD_MARKS[following] | (character >> (6 * following)));
    while (following-- > 0)
        text += static_cast<char>(0x80U | ((character >> (6 * following)) & 0x3FU));
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at the start, so `to` is then put in front of the text.
    if (const auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match everywhere and never end. The search resumes behind the inserted
    // text, so replacing "a" with "aa" ends as well.
    for (auto at = text.find(from); !from.empty() && at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    // Stops at the first byte of the character after the last one wanted, so no character is cut
    // in half. A shorter text is returned whole.
    return {text.begin(),
            std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && ++seen > count; })};
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        if (const auto unit = takeEscape(text, "%u", 4)) {
            appendUtf8(decoded, completeCharacter(*unit, text));
        } else if (const auto byte = takeEscape(text, "%", 2)) {
            // The byte goes in as it is, so "%C3%A9" yields the two UTF-8 bytes of one character.
            // A "%u" escape names a UTF-16 unit instead and has to be encoded.
            decoded += static_cast<char>(*byte);
        } else {
            // Whatever starts no valid escape is copied, such as the sign in "100%"; a plus stays
            // a plus. Each turn takes at least one byte, so the loop ends.
            decoded += text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}

} // namespace rummy::core
