/*
 * Turns messages into lines and arriving bytes back into messages. `lineOf` encodes the name and
 * the words, joins them with blanks and ends with a newline. `Reader::read` cuts at newlines,
 * keeps an unfinished line for the next call and passes whole ones to `parsed`, which splits
 * before it decodes, so an encoded blank or newline is not taken for a separator.
 */
#include "platform/web/PageChannel.h"

#include <fmt/format.h>

namespace rummy::platform::page_channel {
namespace {

/// Blanks, controls and '%' are written as '%' and two hexadecimal digits.
std::string encoded(std::string_view text) {
    std::string word;
    for (const char character : text) {
        // Where `char` is signed, a UTF-8 byte from 0x80 up would compare as less than a blank and
        // be escaped; unsigned, it passes unchanged.
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte == '%' || byte == 0x7F)
            word += fmt::format("%{:02X}", byte);
        else
            word += character;
    }
    return word;
}

// Gives -1 for lower-case digits too, as `encoded` writes capitals only: "%2f" stays as it is.
int hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

/// What is not written as `encoded` writes it stays as it is.
std::string decoded(std::string_view word) {
    std::string text;
    for (std::size_t at = 0; at < word.size(); ++at) {
        // Needs two more characters after the '%': "%20" gives 2 and 0, thus byte 32, while a
        // trailing "%2" is kept as text.
        const int high = at + 2 < word.size() && word[at] == '%' ? hexValue(word[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(word[at + 2]) : -1;
        if (low >= 0) {
            text += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            text += word[at];
        }
    }
    return text;
}

Message parsed(std::string_view line) {
    Message message;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        // Blanks in a row, or at either end, make no empty words.
        if (end > start) {
            std::string word = decoded(line.substr(start, end - start));
            if (message.name.empty())
                message.name = std::move(word);
            else
                message.words.push_back(std::move(word));
        }
        start = end + 1;
    }
    return message;
}

} // namespace

std::vector<Message> Reader::read(std::string_view bytes) {
    std::vector<Message> messages;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::string_view part = bytes.substr(0, end);
        // The limit counts what earlier calls left in `_line`. Once it is passed, the rest of the
        // line is dropped too, over as many calls as it takes to reach its newline.
        if (!_isSkipping && _line.size() + part.size() <= LONGEST_LINE)
            _line += part;
        else
            _isSkipping = true;
        // No newline yet: `_line` and `_isSkipping` carry over to the next call.
        if (end == std::string_view::npos)
            break;
        if (!_isSkipping)
            if (Message message = parsed(_line); !message.name.empty())
                messages.push_back(std::move(message));
        _line.clear();
        _isSkipping = false;
        bytes.remove_prefix(end + 1);
    }
    return messages;
}

std::string lineOf(const Message& message) {
    std::string line = encoded(message.name);
    for (const std::string& word : message.words)
        line += ' ' + encoded(word);
    return line + '\n';
}

} // namespace rummy::platform::page_channel
