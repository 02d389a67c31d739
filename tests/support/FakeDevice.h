#pragma once

#include "platform/device/Device.h"
#include "platform/device/PushService.h"
#include "platform/device/Sounds.h"
#include "platform/storage/CredentialStore.h"

#include <map>
#include <set>
#include <variant>

namespace rummy::test {

/// A new, empty folder that is deleted with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A device whose position the test decides, and that notes what it is asked to do.
class FakeDevice : public platform::Device {
public:
    void keepAwake() override { isKeptAwake = true; }
    void exit() override { hasExited = true; }
    platform::Owned<platform::PositionSource> makePositionSource() override;

    /// The player refuses or allows the use of the position; sources that exist hear of it as a later event.
    void setLocationMuted(bool isMuted);
    bool isLocationMuted() const { return _isLocationMuted; }

    bool hasPositionService = true;
    /// Empty for a device that has no fix.
    std::optional<platform::Position> position = platform::Position{12.97, 77.59};
    bool isKeptAwake = false;
    bool hasExited = false;
    std::vector<std::string> openedPages;

private:
    bool openPage(const std::string& url) override;

    bool _isLocationMuted = false;
    std::vector<platform::Ref<platform::PositionSource>> _sources;
};

/// A credential store in memory.
struct FakeCredentialStore : platform::CredentialStore {
    void remember(const std::string& newLogin, const std::string& newPassword) override;
    void forget() override { remember({}, {}); }
    platform::Handle recall(platform::Object& owner, const std::string& askedLogin,
                            std::function<void(const std::string&)> onPassword) override;

    /// As a keyring that waits for the player to unlock it, which may be never: recalls are answered only
    /// by `unlock`.
    void lock() { _isLocked = true; }
    void unlock();

    std::string login;
    std::string password;

private:
    bool _isLocked = false;
    std::vector<platform::Callback> _waiting;
};

/// Notes which of the added sounds were played.
struct FakeSounds : platform::Sounds {
    bool add(const std::string& name, std::string_view wavFile) override;
    bool play(const std::string& name, double volume) override;

    std::set<std::string> added;
    std::vector<std::string> played;
    double lastVolume = 0;
};

/// A phone's push service; the test raises its events.
struct FakePushService : platform::PushService {
    bool isSupported() const override { return supported; }
    void registerForPushes() override { isRegistering = true; }
    std::optional<std::string> token() const override { return grantedToken; }
    std::string deviceId() const override { return "test-device"; }
    void setTextTag(const std::string& name, const std::string& value) override { tags[name] = value; }
    void setIntTag(const std::string& name, std::int32_t value) override { tags[name] = value; }

    bool supported = true;
    bool isRegistering = false;
    std::optional<std::string> grantedToken;
    std::map<std::string, std::variant<std::string, std::int32_t>> tags;
};

} // namespace rummy::test
