#pragma once

#include "core/GameModule.h"
#include "core/ShellEvent.h"
#include "core/XMLLoadService.h"
#include "launcher/NativeUpdater.h"
#include "launcher/UpdateMovie.h"
#include "platform/device/CodeModule.h"

#include <future>

namespace rummy::launcher {

/// The installed app's root. It keeps the game files up to date behind the update screen, verifies and starts
/// the game module, and looks after push notifications.
class RummyAppContainer_Fenwa : public platform::Sprite {
public:
    /// Turns verified code into the module's entry: `file` holds the very bytes that were verified, of which
    /// `code` is the code.
    using CodeLoader =
        std::function<core::ModuleEntry*(const platform::SealedCode& file, std::string_view code)>;
    static core::ModuleEntry* loadModuleCode(const platform::SealedCode& file, std::string_view code);

    /// With `isSkinChosen`, the skin given replaces the one in the skin file.
    explicit RummyAppContainer_Fenwa(ShellState build, bool isSkinChosen = false,
                                     CodeLoader loadCode = loadModuleCode);

    /// Whether the package has a skin of that name.
    static bool isSkin(const std::string& name);

private:
    void onAddedToStage() override;
    void storeAndFindSkinName();
    void checkForUpdate();
    void onAppAssetUpdateComplete();
    void onAppUpdateAvailable(core::AppUpdate update);
    void restartApplication();
    void installationFail();
    void onUpdateRefused();
    void startInstalledGame();
    void resumeAfterNetworkError();

    std::filesystem::path moduleFile() const;
    void checkModuleAside(const std::filesystem::path& file);
    void loadGameModule(UpdateMovie::State state = UpdateMovie::State::Loading);
    void waitForModule();
    void onRummyAppVerified();
    void onRummyAppLoaded(const std::shared_ptr<const platform::SealedCode>& file,
                          const std::optional<VerifiedModule>& verified);
    void failGameModule(const std::exception& error);

    void showUpdaterMovie(UpdateMovie::State state);
    void removeUpdaterMovie();
    void navigatePremiumAPKPath();

    void addPushNotificationService();
    static void setBellwingTags(const core::PushTag& tag);
    void releaseLog();
    void log(std::string_view text) const;

    ShellState _state;
    bool _isSkinChosen;
    CodeLoader _loadCode;
    platform::Owned<core::XMLLoadService> _skinReader;
    platform::Owned<NativeUpdater> _updater;
    platform::Ref<UpdateMovie> _updateMovie;
    /// When the update screen began to show a notice, which it keeps for a while even over the running game.
    std::optional<platform::Seconds> _noticeShownAt;
    platform::Slot _delayedRemoval;
    platform::Slot _logRelease;
    platform::Slot _logDeadline;
    /// The module's bytes, copied once and then checked.
    struct CheckedModule {
        std::shared_ptr<const platform::SealedCode> file;
        std::optional<VerifiedModule> verified;
    };
    /// The loaded code lives in these bytes.
    std::shared_ptr<const platform::SealedCode> _moduleFile;
    std::future<CheckedModule> _verification;
    /// The check began before the updater had its say, which may have replaced the file since.
    bool _isEarlyCheck = false;
    platform::Slot _verificationWait;
    platform::Slot _verificationDeadline;
    Sprite* _module = nullptr;
};

} // namespace rummy::launcher
