#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A signed module is its code, the digest of the launcher interface that it was built for, and an Ed25519
// signature over both.
namespace rummy::launcher {

using PublicKey = std::array<unsigned char, 32>;
/// The seed from which both halves of a key pair follow.
using PrivateKey = std::array<unsigned char, 32>;
using ShellInterface = std::array<unsigned char, 32>;

struct VerifiedModule {
    /// Lies in the bytes that were verified.
    std::string_view code;
    ShellInterface shellInterface;
};

/// None unless the holder of this key signed exactly these bytes.
std::optional<VerifiedModule> verifyModule(std::string_view file, const PublicKey& key);

/// The interface that a module file claims, from at least its last `TRAILER_SIZE` bytes, unverified.
std::optional<ShellInterface> claimedInterface(std::string_view file);
inline constexpr std::size_t TRAILER_SIZE = 32 + 64;

PrivateKey makePrivateKey();
PublicKey publicKeyOf(const PrivateKey& key);
std::string signModule(std::string code, std::string_view interfaceName, const PrivateKey& key);

} // namespace rummy::launcher
