#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rummy::platform {

/// The variables of a form, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// Percent-encodes only what would break an address or a request line: controls, blanks, non-ASCII and
/// "&#?/".
std::string escapeForAddress(std::string_view id);

/// The body of a form post: "name=value&name=value".
std::string encodeForm(const Form& form);

/// The text with every byte that is not part of a UTF-8 sequence replaced by U+FFFD.
std::string repairUtf8(std::string_view bytes);

/// The 16 raw bytes of the MD5 digest.
std::string md5(std::string_view bytes);

/// Whether the location begins with "http://" or "https://".
bool isWebAddress(std::string_view location);

} // namespace rummy::platform
