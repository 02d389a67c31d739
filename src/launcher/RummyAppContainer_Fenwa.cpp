#include "launcher/RummyAppContainer_Fenwa.h"

#include "core/Deployment.h"
#include "launcher/WrapperLog.h"
#include "platform/Clock.h"
#include "platform/device/CodeModule.h"
#include "platform/device/Device.h"
#include "platform/device/PushService.h"
#include "platform/display/Stage.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

namespace rummy::launcher {

using core::LoadEvent;
using core::ShellEvent;
using platform::Device;
using platform::PushService;
using platform::Storage;
using State = UpdateMovie::State;

namespace {

/// Long enough to read the notice.
constexpr platform::Seconds NOTICE_TIME{4};
/// Long enough for the signature check; it blocks the screen only beyond that.
constexpr platform::Seconds VERIFICATION_WAIT{0.2};
/// How often the check is looked at meanwhile: a frame is a sixtieth of a second, which the start would
/// lose half of, on average, after the check had ended.
constexpr platform::Seconds VERIFICATION_POLL{0.001};
/// The log waits for the first frame, but not for ever.
constexpr platform::Seconds LOG_HOLD_LIMIT{0.5};

} // namespace

core::ModuleEntry* RummyAppContainer_Fenwa::loadModuleCode(const platform::SealedCode& file,
                                                           std::string_view) {
    // The code is followed by its signature, which the loader ignores.
    return reinterpret_cast<core::ModuleEntry*>(file.load(RUMMY_MODULE_ENTRY));
}

RummyAppContainer_Fenwa::RummyAppContainer_Fenwa(ShellState build, bool isSkinChosen, CodeLoader loadCode)
    : _state(std::move(build)), _isSkinChosen(isSkinChosen), _loadCode(std::move(loadCode)) {
    _state.gameVersion = _state.appVersion;
    _state.apkPath = core::Deployment::current().downloadLink;
}

bool RummyAppContainer_Fenwa::isSkin(const std::string& name) {
    const auto folder = platform::pathInside(Storage::current().appDirectory(), name);
    return folder && name.find('/') == std::string::npos && platform::pathExists(*folder / "version.xml");
}

void RummyAppContainer_Fenwa::onAddedToStage() {
    WrapperLog::hold();
    _logRelease = everyFrame([this] {
        if (stage()->framesDrawn() > 0)
            releaseLog();
    });
    _logDeadline = after(LOG_HOLD_LIMIT, [this] { releaseLog(); });
    Device::current().keepAwake();
    // Most starts run the module that is stored already, and a first one the package's, which is about to be
    // stored: it is checked while the update screen is built.
    if (!_state.isIos()) {
        _isEarlyCheck = true;
        const auto stored = moduleFile();
        checkModuleAside(platform::pathExists(stored) ? stored
                                                      : Storage::current().appDirectory() / MODULE_FILE);
    }
    listen(*stage(), ShellEvent::REMOVE_UPDATER_MOVIE, [this] { removeUpdaterMovie(); });
    listen(*stage(), ShellEvent::NAVIGATE_TO_PREMIUM_APK_PATH, [this] { navigatePremiumAPKPath(); });
    listen(*stage(), ShellEvent::BELLWING_TAGS_DATA, setBellwingTags);

    storeAndFindSkinName();
    if (_state.isIos())
        loadGameModule();
    else
        checkForUpdate();
    addPushNotificationService();
}

void RummyAppContainer_Fenwa::storeAndFindSkinName() {
    const auto file = Storage::current().storageDirectory() / "skinName.xml";
    if (_isSkinChosen || !platform::pathExists(file)) {
        // Written again by the next start that misses it, so a first start does not wait for the disk.
        if (platform::writeFile(
                file, "<data><SkinName>" + core::Xml::escape(_state.skinName) + "</SkinName></data>",
                platform::Flush::Skip))
            log("Exception at storeAndFindSkinName in RummyAppConatiner");
        return;
    }
    const auto keepBuildSkin = [this] {
        WrapperLog::LogMessage("skin name not found", _state.appVersion, _state.skinName);
    };
    _skinReader = platform::makeOwned<core::XMLLoadService>(file.string());
    listen(*_skinReader, LoadEvent::XML_LOAD_ERROR, keepBuildSkin);
    listen(*_skinReader, LoadEvent::XML_LOAD_SUCCESS, [this, keepBuildSkin](const core::Xml& root) {
        if (const std::string name = root.child("SkinName").text(); isSkin(name))
            _state.skinName = name;
        else
            keepBuildSkin();
    });
}

void RummyAppContainer_Fenwa::checkForUpdate() {
    WrapperLog::LogMessage("Update started", _state.appVersion, _state.skinName);
    showUpdaterMovie(State::Checking);

    _updater = platform::makeOwned<NativeUpdater>(_state);
    listen(*_updater, LoadEvent::APPLICATION_ASSET_UPGRADE_START,
           [this] { showUpdaterMovie(State::Downloading); });
    listen(*_updater, LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE, [this] { onAppAssetUpdateComplete(); });
    listen(*_updater, LoadEvent::APPLICATION_UPDATE_AVAILABLE,
           [this](core::AppUpdate update) { onAppUpdateAvailable(update); });
    listen(*_updater, LoadEvent::INSTALLATION_FAIL, [this] { installationFail(); });
    listen(*_updater, LoadEvent::NETWORK_ERROR_INITIAL_STAGE,
           [this] { showUpdaterMovie(State::NetworkError); });
    listen(*_updater, LoadEvent::RESTART_APPLICATION, [this] { restartApplication(); });
    listen(*_updater, NativeUpdater::UPDATE_REFUSED, [this] { onUpdateRefused(); });
    _updater->updateApplication();
}

void RummyAppContainer_Fenwa::onAppAssetUpdateComplete() {
    if (_module)
        removeUpdaterMovie();
    else
        loadGameModule();
}

void RummyAppContainer_Fenwa::onAppUpdateAvailable(core::AppUpdate update) {
    showUpdaterMovie(update == core::AppUpdate::Mandatory ? State::MandatoryUpdate : State::OptionalUpdate);
}

void RummyAppContainer_Fenwa::restartApplication() {
    // The alert's only button ends the app. Unless a restart helps, it would come in every run and bar all
    // play.
    if (_module && _updater->expectsToApplyPendingList())
        stage()->dispatch(ShellEvent::SHOW_EXIT_APP_ALERT);
}

void RummyAppContainer_Fenwa::installationFail() {
    log("RummyAppContainer installationFail ==");
    showUpdaterMovie(State::InstallationFailure);
}

void RummyAppContainer_Fenwa::onUpdateRefused() {
    if (_module) {
        showUpdaterMovie(State::UpdateRefused);
        removeUpdaterMovie();
    } else {
        loadGameModule(State::UpdateRefused);
    }
}

void RummyAppContainer_Fenwa::startInstalledGame() {
    if (_module)
        removeUpdaterMovie();
    else
        loadGameModule();
}

void RummyAppContainer_Fenwa::resumeAfterNetworkError() {
    showUpdaterMovie(State::Checking);
    // The start-up run would read the stored lists again, and might seed under the running game.
    if (_module)
        _updater->resumeAssetUpdate();
    else
        _updater->updateApplication();
}

std::filesystem::path RummyAppContainer_Fenwa::moduleFile() const {
    const auto& storage = Storage::current();
    return (_state.isIos() ? storage.appDirectory() : storage.storageDirectory()) / MODULE_FILE;
}

void RummyAppContainer_Fenwa::checkModuleAside(const std::filesystem::path& file) {
    // On another thread, so that the update screen goes on drawing meanwhile.
    _verification = std::async(std::launch::async, [file, key = _state.moduleKey] {
        auto copy = std::make_shared<const platform::SealedCode>(platform::SealedCode::copyOf(file));
        auto verified = verifyModule(copy->bytes(), key);
        return CheckedModule{std::move(copy), verified};
    });
}

void RummyAppContainer_Fenwa::loadGameModule(State state) {
    showUpdaterMovie(state);
    log("Loading the game module " + moduleFile().string());
    later([this] { waitForModule(); });
}

void RummyAppContainer_Fenwa::waitForModule() {
    if (!_verification.valid())
        checkModuleAside(moduleFile());
    const auto isDone = [this] {
        return _verification.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (isDone())
        return onRummyAppVerified();
    _verificationWait = every(VERIFICATION_POLL, [this, isDone] {
        if (isDone())
            onRummyAppVerified();
    });
    _verificationDeadline = after(VERIFICATION_WAIT, [this] { onRummyAppVerified(); });
}

void RummyAppContainer_Fenwa::onRummyAppVerified() {
    _verificationWait.cancel();
    _verificationDeadline.cancel();
    const bool wasEarly = std::exchange(_isEarlyCheck, false);
    std::optional<CheckedModule> checked;
    try {
        checked = _verification.get();
    } catch (const std::exception& error) {
        if (!wasEarly)
            return failGameModule(error);
    }
    // Before the updater had its say there may have been another module, or none yet.
    if (wasEarly && !(checked && checked->file->matches(moduleFile())))
        return waitForModule();
    try {
        onRummyAppLoaded(checked->file, checked->verified);
    } catch (const std::exception& error) {
        failGameModule(error);
    }
}

void RummyAppContainer_Fenwa::failGameModule(const std::exception& error) {
    WrapperLog::LogMessage(
        fmt::format("Exception !!! RummyAppContainer at loadGameModule =={}", error.what()));
    // Otherwise a damaged module would stop every later start too.
    if (_updater)
        _updater->forgetInstallation();
    installationFail();
}

void RummyAppContainer_Fenwa::onRummyAppLoaded(const std::shared_ptr<const platform::SealedCode>& file,
                                               const std::optional<VerifiedModule>& verified) {
    if (!verified)
        throw std::runtime_error("the module's signature is wrong");
    _moduleFile = file;
    core::ModuleEntry* const entry = _loadCode(*_moduleFile, verified->code);

    const core::StartParameters start{_state.gameVersion, _state.skinName, _state.deviceOS, _state.appType};
    log(fmt::format("Loaded {} bytes; starting with {}, {}, {}, {}", _moduleFile->bytes().size(),
                    start.gameVersion, start.skin, start.deviceOS, start.appType));
    if (_updater) {
        listen(*stage(), ShellEvent::CHECK_FOR_UPDATE_XML, [this] { _updater->createUpdateXML(); });
        listen(*stage(), ShellEvent::GAME_FILES_FAILED, [this] {
            log("The game cannot load its files; the next start installs the package's again");
            _updater->forgetInstallation();
        });
        listen(*stage(), ShellEvent::NET_CONNECTION_ISSUE, [this] { showUpdaterMovie(State::NetworkError); });
    }
    // Built under the update screen, the game is not drawn until that screen goes.
    _module = &addChildAt(entry(start), 0);
    _module->setVisible(!_updateMovie);
}

void RummyAppContainer_Fenwa::showUpdaterMovie(State state) {
    _delayedRemoval.cancel();
    _noticeShownAt =
        state == State::UpdateRefused ? std::optional(platform::Clock::current().elapsed()) : std::nullopt;
    if (_updateMovie)
        return _updateMovie->setState(state);

    _updateMovie = add<UpdateMovie>(platform::Size{stage()->screenWidth(), stage()->screenHeight()}, state);
    listen(*_updateMovie, UpdateMovie::GO_TO_STORE, [this] {
        navigatePremiumAPKPath();
        Device::current().exit();
    });
    listen(*_updateMovie, UpdateMovie::UPDATE_LATER, [this] {
        showUpdaterMovie(State::Checking);
        _updater->resumeAssetUpdate();
    });
    listen(*_updateMovie, UpdateMovie::NETWORK_ERROR_RESUME, [this] { resumeAfterNetworkError(); });
    listen(*_updateMovie, UpdateMovie::START_GAME, [this] { startInstalledGame(); });
    listen(*_updateMovie, UpdateMovie::EXIT_APP, [] { Device::current().exit(); });
}

void RummyAppContainer_Fenwa::removeUpdaterMovie() {
    if (!_updateMovie)
        return;
    const platform::Seconds shown =
        platform::Clock::current().elapsed() - _noticeShownAt.value_or(-NOTICE_TIME);
    if (shown < NOTICE_TIME) {
        _delayedRemoval = after(NOTICE_TIME - shown, [this] { removeUpdaterMovie(); });
        return;
    }
    _noticeShownAt.reset();
    if (_module)
        _module->setVisible(true);
    removeChild(*_updateMovie);
    // The player has waited for the game.
    stage()->drawSoon();
}

void RummyAppContainer_Fenwa::navigatePremiumAPKPath() {
    if (!Device::current().openInBrowser(_state.apkPath))
        log("The download link cannot be opened");
}

void RummyAppContainer_Fenwa::addPushNotificationService() {
    PushService& push = PushService::current();
    if (!push.isSupported())
        return log("Bellwing schedule notification not supported ");

    // The token lets anyone send to this device, so it stays out of the log.
    listen(push, PushService::TOKEN_GRANTED, [this] { log("TOKEN received: "); });
    listen(push, PushService::REGISTRATION_FAILED,
           [this](const std::string& error) { log("TOKEN error: " + error + " "); });
    listen(push, PushService::PUSH_RECEIVED,
           [this](const std::string& json) { log("Push Received: " + json + " "); });
    push.registerForPushes();
    log(push.token() ? "Registered for pushes: " : "Push TOKEN: not registered");
    log("Bellwing HWID: " + push.deviceId() + " ");
}

void RummyAppContainer_Fenwa::setBellwingTags(const core::PushTag& tag) {
    PushService& push = PushService::current();
    if (!push.isSupported())
        return;
    if (const auto* text = std::get_if<std::string>(&tag.tagVal))
        push.setTextTag(tag.tagName, *text);
    else
        push.setIntTag(tag.tagName, std::get<int>(tag.tagVal));
}

void RummyAppContainer_Fenwa::releaseLog() {
    _logRelease.cancel();
    _logDeadline.cancel();
    WrapperLog::release();
}

void RummyAppContainer_Fenwa::log(std::string_view text) const {
    WrapperLog::LogMessage(text, _state.gameVersion, _state.skinName);
}

} // namespace rummy::launcher
