#include "launcher/SignedModule.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace rummy::launcher {
namespace {

using Signature = std::array<unsigned char, crypto_sign_BYTES>;
static_assert(TRAILER_SIZE == sizeof(ShellInterface) + sizeof(Signature));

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

} // namespace

std::optional<VerifiedModule> verifyModule(std::string_view file, const PublicKey& key) {
    startSodium();
    const auto shellInterface = claimedInterface(file);
    if (!shellInterface)
        return std::nullopt;
    const std::size_t signedSize = file.size() - sizeof(Signature);
    if (crypto_sign_verify_detached(raw(file) + signedSize, raw(file), signedSize, key.data()) != 0)
        return std::nullopt;
    return VerifiedModule{file.substr(0, file.size() - TRAILER_SIZE), *shellInterface};
}

std::optional<ShellInterface> claimedInterface(std::string_view file) {
    if (file.size() < TRAILER_SIZE)
        return std::nullopt;
    ShellInterface claimed{};
    std::copy_n(raw(file) + file.size() - TRAILER_SIZE, claimed.size(), claimed.begin());
    return claimed;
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

std::string signModule(std::string code, std::string_view interfaceName, const PrivateKey& key) {
    const KeyPair pair(key);
    ShellInterface digest{};
    crypto_generichash(digest.data(), digest.size(), raw(interfaceName), interfaceName.size(), nullptr, 0);
    code.append(digest.begin(), digest.end());

    Signature signature{};
    crypto_sign_detached(signature.data(), nullptr, raw(code), code.size(), pair.secret.data());
    return code.append(signature.begin(), signature.end());
}

} // namespace rummy::launcher
