#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rummy::platform {

/// Where a web address leads, read as the network reads it when it connects: its scheme, host and port.
/// Addresses that receive a password, a session or a page are compared by this, never by their text.
struct Origin {
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;

    /// None for anything but an http or https address, for one with user info, and for one that the network
    /// would read otherwise than its text reads (a backslash, an encoded host): another reader, a browser
    /// or a server, could then take it to another host.
    static std::optional<Origin> of(std::string_view address);

    bool operator==(const Origin&) const = default;
};

} // namespace rummy::platform
