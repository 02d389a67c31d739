#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A signed module is its code, its own version, the digest of the launcher interface that it was built for,
// and an Ed25519 signature over all three. A launcher that knows no version reads the version as part of the
// code, which the loader ignores, so it still runs the modules that it was built for.
namespace rummy::launcher {

using PublicKey = std::array<unsigned char, 32>;
/// The seed from which both halves of a key pair follow.
using PrivateKey = std::array<unsigned char, 32>;
using ShellInterface = std::array<unsigned char, 32>;

/// What a module says of itself.
struct ModuleStamp {
    ShellInterface shellInterface;
    /// Empty for a module signed before versions were: it is older than any other.
    std::string version;

    bool operator==(const ModuleStamp&) const = default;
};

struct VerifiedModule {
    /// Lies in the bytes that were verified.
    std::string_view code;
    ModuleStamp stamp;
};

/// None unless the holder of this key signed exactly these bytes.
std::optional<VerifiedModule> verifyModule(std::string_view file, const PublicKey& key);

/// What a module file claims, from at least its last `STAMP_SIZE` bytes, unverified.
std::optional<ModuleStamp> claimedStamp(std::string_view fileEnd);
inline constexpr std::size_t STAMP_SIZE = 512;
/// Whether a file ends as a signed module does, its version followed by the interface and the signature, from
/// at least its last `STAMP_SIZE` bytes. An error page does not, nor a module cut short.
bool endsAsModule(std::string_view fileEnd);

/// Whether a module's version is whole numbers between dots, such as "2.4.10": only such a version can be
/// compared with another.
bool isNumberedVersion(std::string_view version);

PrivateKey makePrivateKey();
PublicKey publicKeyOf(const PrivateKey& key);
/// A version is at most 255 bytes long.
std::string signModule(std::string code, std::string_view interfaceName, std::string_view version,
                       const PrivateKey& key);
std::string signModule(std::string code, const ShellInterface& shellInterface, std::string_view version,
                       const PrivateKey& key);

} // namespace rummy::launcher
