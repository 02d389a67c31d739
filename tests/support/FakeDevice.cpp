/*
 * Plays the device, the credential store and the sound output for tests, which set some public
 * fields and read others to see what was asked. Position reports, status changes and unlocked
 * recalls arrive as later events, not from inside the call that caused them. The exception is
 * unlock, which runs the held answers at once.
 */
#include "support/FakeDevice.h"

#include "platform/device/Wave.h"

#include <cstdlib>

namespace rummy::test {

using namespace platform;

namespace {

class FakePositionSource final : public PositionSource {
public:
    explicit FakePositionSource(const FakeDevice& device) : _device(device) {}

    bool isMuted() const override { return _device.isLocationMuted(); }

    void requestUpdates(Seconds interval) override {
        // Reads the device at each report, so a test can move or mute it between two; without a
        // fix the update carries an empty position.
        const auto report = [this] {
            if (!isMuted())
                dispatch(UPDATE, _device.position);
        };
        later(report);
        _updates = every(interval, report);
    }

private:
    const FakeDevice& _device;
    Slot _updates;
};

} // namespace

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "rummy-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code, remove_all does not throw on a failed deletion, which in a destructor
    // would end the whole test run.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

Owned<PositionSource> FakeDevice::makePositionSource() {
    if (!hasPositionService)
        return nullptr;
    Owned<PositionSource> source = makeOwned<FakePositionSource>(*this);
    _sources.emplace_back(*source);
    return source;
}

void FakeDevice::setLocationMuted(bool isMuted) {
    // Set before the events go out, so a listener that asks isMuted gets the new value. Refs whose
    // source is gone are skipped.
    _isLocationMuted = isMuted;
    for (const auto& source : _sources)
        if (source)
            source->later([source] { source->dispatch(PositionSource::STATUS); });
}

bool FakeDevice::openPage(const std::string& url) {
    openedPages.push_back(url);
    return true;
}

void FakeCredentialStore::remember(const std::string& newLogin, const std::string& newPassword) {
    login = newLogin;
    password = newPassword;
}

Handle FakeCredentialStore::recall(Object& owner, const std::string& askedLogin,
                                   std::function<void(const std::string&)> onPassword) {
    // The password is looked up at the time of asking: a later remember does not alter a pending
    // answer, and an unknown login gets an empty string.
    auto answer = [onPassword, found = askedLogin == login ? password : ""] { onPassword(found); };
    if (!_isLocked)
        return owner.later(answer);
    // Cancelling the returned handle makes this task inactive, which silences the held answer;
    // whileAlive does the same once the owner is gone.
    auto waiting = std::make_shared<platform::Task>();
    _waiting.push_back(owner.whileAlive([waiting, answer] {
        if (waiting->isActive())
            answer();
    }));
    return owner.own(waiting);
}

void FakeCredentialStore::unlock() {
    _isLocked = false;
    // The list is emptied first, so an answer may call recall again without touching the list
    // being walked.
    for (const platform::Callback& answer : std::exchange(_waiting, {}))
        answer();
}

bool FakeSounds::add(const std::string& name, std::string_view wavFile) {
    if (!Wave::decode(wavFile))
        return false;
    added.insert(name);
    return true;
}

bool FakeSounds::play(const std::string& name, double volume) {
    if (!added.contains(name))
        return false;
    played.push_back(name);
    lastVolume = volume;
    return true;
}

} // namespace rummy::test
