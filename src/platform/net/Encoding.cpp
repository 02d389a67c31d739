/*
 * Encodes text for addresses and form bodies, and wraps the toolkit's UTF-8 and MD5 routines for
 * standard strings. Both percent encoders share `encodeUnless` and differ only in the characters
 * they keep.
 */
#include "platform/net/Encoding.h"

#include <QCryptographicHash>
#include <QString>

#include <algorithm>

namespace rummy::platform {
namespace {

template <typename Predicate>
std::string encodeUnless(std::string_view text, Predicate isKept) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative and would index outside `HEX`. Byte 0xE9 is 233, so 233 /
        // 16 = 14 and 233 % 16 = 9 give "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (isKept(c))
            encoded += c;
        else
            encoded += {'%', HEX[byte / 16], HEX[byte % 16]};
    }
    return encoded;
}

bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

QByteArrayView viewOf(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

} // namespace

std::string percentEncode(std::string_view text) {
    return encodeUnless(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               isOneOf(c, "-._~");
    });
}

// A '%' is kept, so "a%20b" stays as it is while "a b" becomes "a%20b".
std::string escapeForAddress(std::string_view id) {
    return encodeUnless(id, [](char c) { return c > ' ' && c <= '~' && !isOneOf(c, "&#?/"); });
}

std::string encodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    // Even an empty name and value add "=", so every later pair gets its "&".
    return body;
}

std::string repairUtf8(std::string_view bytes) {
    // Pure ASCII is already valid, and skips the conversion to UTF-16 and back.
    if (std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; }))
        return std::string(bytes);
    return QString::fromUtf8(viewOf(bytes)).toStdString();
}

std::string md5(std::string_view bytes) {
    return QCryptographicHash::hash(viewOf(bytes), QCryptographicHash::Md5).toStdString();
}

bool isWebAddress(std::string_view location) {
    return location.starts_with("http://") || location.starts_with("https://");
}

} // namespace rummy::platform
