#pragma once

#include "platform/Current.h"
#include "platform/Object.h"

#include <filesystem>
#include <string>

namespace rummy::platform {

/// Keeps the password of one login in the device's protected store. Without such a store nothing is
/// remembered.
class CredentialStore : public Current<CredentialStore> {
public:
    virtual ~CredentialStore() = default;

    /// Replaces whatever was kept.
    virtual void remember(const std::string& login, const std::string& password) = 0;
    virtual void forget() = 0;
    /// Answers as a later event, with an empty password when none is kept for this login. A keyring that
    /// asks the player first answers when the player has answered it, if ever, so nothing may wait for it.
    virtual Handle recall(Object& owner, const std::string& login,
                          std::function<void(const std::string&)> onPassword) = 0;
};

/// The desktop's keyring. Each storage directory has an entry of its own, as each phone would.
std::unique_ptr<CredentialStore> makeSystemCredentialStore(const std::filesystem::path& storageDirectory);

} // namespace rummy::platform
