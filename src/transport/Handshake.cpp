/*
 * Builds the client's opening request and judges the server's reply. A caller parses the address,
 * makes a random Challenge, sends openingRequest(), passes the reply header to findReplyFault(),
 * and compares the 16 bytes after it with expectedDigest(). The functions hold no state and do no
 * network work; faults come back as text, or as an empty optional when parsing an address.
 */
#include "transport/Handshake.h"

#include "core/Text.h"
#include "platform/device/Random.h"
#include "platform/net/Encoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <ranges>

namespace rummy::transport {

using platform::secureRandom;

namespace {

// Holds neither digits nor the space, since those two carry the key's number and its divisor.
constexpr std::string_view NOISE_CHARS =
    R"(!"#$%&'()*+,-./:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz)";
constexpr std::uint32_t MOST_INSERTIONS = 12;
constexpr std::size_t KEY3_SIZE = 8;
constexpr std::string_view LINE_END = "\r\n";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Hides a number in a key: the server joins the digits and divides by the count of spaces. The key
// "2 x 1 b" gives 21 / 3 = 7.
std::string randomKey() {
    const std::uint32_t spaces = secureRandom(1, MOST_INSERTIONS);
    // Dividing the limit by the spaces first keeps the product within 32 bits, and multiplying
    // makes the server's division exact.
    std::string key =
        std::to_string(secureRandom(0, std::numeric_limits<std::uint32_t>::max() / spaces) * spaces);
    const auto length = [&] { return static_cast<std::uint32_t>(key.size()); };
    // Must come before the spaces and insert at least one character: even the number 0 then gives
    // a key of two, which has an inner position for a space.
    for (std::uint32_t noise = secureRandom(1, MOST_INSERTIONS); noise > 0; --noise)
        key.insert(secureRandom(0, length()), 1, NOISE_CHARS[secureRandom(0, NOISE_CHARS.size() - 1)]);
    // Never put first or last, because blanks at the ends of a header value may be trimmed and
    // would then be missing from the count.
    for (std::uint32_t space = 0; space < spaces; ++space)
        key.insert(secureRandom(1, length() - 1), 1, ' ');
    return key;
}

/// The key's digits divided by its spaces, most significant byte first.
std::string keyBytes(std::string_view key) {
    std::uint64_t number = 0;
    for (const char digit : key | std::views::filter(isDigit))
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    // At least 1, so that a key without spaces does not divide by zero.
    number /= static_cast<std::uint64_t>(std::max<std::ptrdiff_t>(std::ranges::count(key, ' '), 1));
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

using Fields = std::map<std::string, std::string>;

/// False unless the line is a name without blanks, a colon, a space and a value.
bool addField(Fields& fields, std::string_view line) {
    // The first blank must be the one right after the colon. "Upgrade:WebSocket" has no ": ", and
    // "Two Words: x" has an earlier blank, so both fail.
    const std::size_t colon = line.find(": ");
    if (colon == 0 || colon == std::string_view::npos || line.find_first_of(" \t\r\n") != colon + 1)
        return false;
    // Names are lowered for lookup whatever their case. A repeated name keeps its last value.
    fields[core::toLower(line.substr(0, colon))] = line.substr(colon + 2);
    return true;
}

// Takes its own copy because looking up a missing name with [] inserts an empty value. A missing
// field is thus reported as an invalid one with nothing after the colon.
std::optional<std::string> findFieldFault(Fields fields, std::string_view origin) {
    if (core::toLower(fields["upgrade"]) != "websocket")
        return "invalid Upgrade: " + fields["upgrade"];
    if (core::toLower(fields["connection"]) != "upgrade")
        return "invalid Connection: " + fields["connection"];

    const std::string echoedOrigin = core::toLower(fields["sec-websocket-origin"]);
    if (echoedOrigin.empty() && fields.contains("websocket-origin"))
        return "The server speaks the old WebSocket protocol, which is not supported. "
               "WebSocket protocol 76 or later is required. Try a newer version of the server.";
    if (echoedOrigin.empty())
        return "header Sec-WebSocket-Origin is missing";
    // The echoed origin alone is lowered, so the caller must pass its origin in lower case.
    if (echoedOrigin != origin)
        return fmt::format("origin doesn't match: '{}' != '{}'", echoedOrigin, origin);
    return std::nullopt;
}

} // namespace

Challenge Challenge::random() {
    Challenge challenge{randomKey(), randomKey(), {}};
    // Raw bytes of any value, zero included, so the key must be handled by its length and not as
    // text.
    std::generate_n(std::back_inserter(challenge.key3), KEY3_SIZE,
                    [] { return static_cast<char>(secureRandom(0, 0xFF)); });
    return challenge;
}

std::string Challenge::expectedDigest() const {
    // Hashes 4 + 4 + 8 = 16 bytes; the order is part of the protocol.
    return platform::md5(keyBytes(key1) + keyBytes(key2) + key3);
}

// Both views point into the address, which must outlive them.
std::pair<std::string_view, std::string_view> cutScheme(std::string_view address) {
    constexpr std::string_view SCHEME_END = "://";
    const std::size_t end = address.find(SCHEME_END);
    if (end == std::string_view::npos)
        return {{}, address};
    return {address.substr(0, end), address.substr(end + SCHEME_END.size())};
}

std::optional<SocketAddress> SocketAddress::parse(std::string_view address) {
    const auto [scheme, url] = cutScheme(address);
    if (scheme.empty() || !std::ranges::all_of(scheme, isWordCharacter))
        return std::nullopt;

    const std::string_view authority = url.substr(0, url.find('/'));
    const std::string_view host = authority.substr(0, authority.find(':'));
    const std::string_view port = authority.substr(host.size());
    // A bare colon or a port with other characters is refused, as is a bracketed IPv6 host, which
    // gets cut at its first colon. The port's range is not checked.
    if (host.empty() || (!port.empty() && (port == ":" || !std::ranges::all_of(port.substr(1), isDigit))))
        return std::nullopt;
    const std::string_view path = url.substr(authority.size());
    return SocketAddress{std::string(host), std::string(path.empty() ? "/" : path)};
}

std::string openingRequest(const SocketAddress& address, std::string_view origin,
                           const Challenge& challenge) {
    // The third key follows the blank line as the body, with no field that names its length and no
    // line end after it.
    return fmt::format("GET {} HTTP/1.1\r\n"
                       "Upgrade: WebSocket\r\n"
                       "Connection: Upgrade\r\n"
                       "Host: {}\r\n"
                       "Origin: {}\r\n"
                       "Cookie: \r\n"
                       "Sec-WebSocket-Key1: {}\r\n"
                       "Sec-WebSocket-Key2: {}\r\n"
                       "\r\n{}",
                       address.path, address.host, origin, challenge.key1, challenge.key2, challenge.key3);
}

// The header must be passed without the digest bytes behind it, since they would be read as
// another line. The digest is not checked here.
std::optional<std::string> findReplyFault(std::string_view header, std::string_view origin) {
    const std::string_view statusLine = header.substr(0, header.find(LINE_END));
    if (!statusLine.starts_with("HTTP/1.1 101 "))
        return fmt::format("bad response: {}", statusLine);

    Fields fields;
    for (const auto piece : std::views::split(header.substr(statusLine.size()), LINE_END)) {
        const std::string_view line(piece.begin(), piece.end());
        // The rest begins with the line end of the status line, so the first piece is empty; the
        // closing line ends give empty pieces too.
        if (!line.empty() && !addField(fields, line))
            return fmt::format("failed to parse response header line: {}", line);
    }
    return findFieldFault(std::move(fields), origin);
}

} // namespace rummy::transport
