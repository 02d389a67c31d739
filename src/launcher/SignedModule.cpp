#include "launcher/SignedModule.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace rummy::launcher {
namespace {

using Signature = std::array<unsigned char, crypto_sign_BYTES>;
constexpr std::size_t TRAILER_SIZE = sizeof(ShellInterface) + sizeof(Signature);
/// Ends the version, and is followed by the interface: the version text, its length in one byte, this.
constexpr std::string_view VERSION_MARK = "RMV1";
constexpr std::size_t LONGEST_VERSION = 255;
static_assert(STAMP_SIZE >= TRAILER_SIZE + VERSION_MARK.size() + 1 + LONGEST_VERSION);

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

void startSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("the signature library cannot start");
}

struct KeyPair {
    explicit KeyPair(const PrivateKey& seed) {
        startSodium();
        crypto_sign_seed_keypair(publicKey.data(), secret.data(), seed.data());
    }

    PublicKey publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret{};
};

/// The module's bytes before its interface, split into the code and the version.
struct Body {
    explicit Body(std::string_view bytes) : code(bytes) {
        if (!bytes.ends_with(VERSION_MARK) || bytes.size() <= VERSION_MARK.size())
            return;
        const std::size_t lengthAt = bytes.size() - VERSION_MARK.size() - 1;
        const auto length = static_cast<unsigned char>(bytes[lengthAt]);
        if (length > lengthAt)
            return;
        code = bytes.substr(0, lengthAt - length);
        version = bytes.substr(lengthAt - length, length);
    }

    std::string_view code;
    std::string_view version;
};

} // namespace

std::optional<VerifiedModule> verifyModule(std::string_view file, const PublicKey& key) {
    startSodium();
    const auto stamp = claimedStamp(file);
    if (!stamp)
        return std::nullopt;
    const std::size_t signedSize = file.size() - sizeof(Signature);
    if (crypto_sign_verify_detached(raw(file) + signedSize, raw(file), signedSize, key.data()) != 0)
        return std::nullopt;
    return VerifiedModule{Body(file.substr(0, file.size() - TRAILER_SIZE)).code, *stamp};
}

std::optional<ModuleStamp> claimedStamp(std::string_view fileEnd) {
    if (fileEnd.size() < TRAILER_SIZE)
        return std::nullopt;
    ModuleStamp stamp{};
    std::copy_n(raw(fileEnd) + fileEnd.size() - TRAILER_SIZE, stamp.shellInterface.size(),
                stamp.shellInterface.begin());
    stamp.version = Body(fileEnd.substr(0, fileEnd.size() - TRAILER_SIZE)).version;
    return stamp;
}

bool endsAsModule(std::string_view fileEnd) {
    if (fileEnd.size() < TRAILER_SIZE)
        return false;
    // Only the mark, with a length that fits before it, splits off a version.
    const std::string_view body = fileEnd.substr(0, fileEnd.size() - TRAILER_SIZE);
    return Body(body).code.size() < body.size();
}

bool isNumberedVersion(std::string_view version) {
    bool isPartEmpty = true;
    for (const char letter : version) {
        if (letter == '.' && isPartEmpty)
            return false;
        if (letter != '.' && (letter < '0' || letter > '9'))
            return false;
        isPartEmpty = letter == '.';
    }
    return !isPartEmpty;
}

PrivateKey makePrivateKey() {
    startSodium();
    PrivateKey key{};
    randombytes_buf(key.data(), key.size());
    return key;
}

PublicKey publicKeyOf(const PrivateKey& key) {
    return KeyPair(key).publicKey;
}

std::string signModule(std::string code, std::string_view interfaceName, std::string_view version,
                       const PrivateKey& key) {
    startSodium();
    ShellInterface digest{};
    crypto_generichash(digest.data(), digest.size(), raw(interfaceName), interfaceName.size(), nullptr, 0);
    return signModule(std::move(code), digest, version, key);
}

std::string signModule(std::string code, const ShellInterface& shellInterface, std::string_view version,
                       const PrivateKey& key) {
    if (version.size() > LONGEST_VERSION)
        throw std::invalid_argument("the module's version is too long");
    const KeyPair pair(key);
    code.append(version);
    code.push_back(static_cast<char>(version.size()));
    code.append(VERSION_MARK);
    code.append(shellInterface.begin(), shellInterface.end());

    Signature signature{};
    crypto_sign_detached(signature.data(), nullptr, raw(code), code.size(), pair.secret.data());
    return code.append(signature.begin(), signature.end());
}

} // namespace rummy::launcher
