#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The opening handshake of the WebSocket protocol, draft 76.
namespace rummy::transport {

/// The three keys by which the server proves that it has read the request.
struct Challenge {
    std::string key1;
    std::string key2;
    std::string key3;

    static Challenge random();

    /// The 16 bytes that must follow the server's reply header.
    std::string expectedDigest() const;
};

/// An address cut behind the "://" that ends its scheme: the scheme, and the rest. Without "://" the scheme
/// is empty and the rest is all.
std::pair<std::string_view, std::string_view> cutScheme(std::string_view address);

/// The parts of a "wss://host:port/path" address that the request needs. The port digits are not used.
struct SocketAddress {
    std::string host;
    std::string path;

    static std::optional<SocketAddress> parse(std::string_view url);
};

std::string openingRequest(const SocketAddress& address, std::string_view origin, const Challenge& challenge);

/// What is wrong with the server's reply header; nothing when it accepts the upgrade.
std::optional<std::string> findReplyFault(std::string_view header, std::string_view origin);

} // namespace rummy::transport
