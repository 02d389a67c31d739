#include "launcher/NativeUpdater.h"

#include "core/Deployment.h"
#include "core/Lib.h"
#include "core/LoadEvent.h"
#include "core/Numbers.h"
#include "launcher/WrapperLog.h"
#include "platform/net/Network.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

namespace rummy::launcher {

using core::LoadEvent;
using platform::Storage;

namespace {

constexpr std::string_view CURRENT_LIST = "version.xml";
constexpr std::string_view PENDING_LIST = "update.xml";

const std::filesystem::path& package() {
    return Storage::current().appDirectory();
}

const std::filesystem::path& storage() {
    return Storage::current().storageDirectory();
}

/// The package's module was built with this launcher, so the interface that it names is the launcher's.
std::optional<ShellInterface> interfaceIn(const std::filesystem::path& directory) {
    return claimedInterface(platform::readFileEnd(directory / MODULE_FILE, TRAILER_SIZE));
}

} // namespace

NativeUpdater::NativeUpdater(ShellState& root)
    : _root(root), updaterVersion(core::numberText(core::Lib::getTimeStamp())),
      UPDATE_DESCRIPTOR_URL(core::Deployment::current().assetServer + "/mobileappsv2/" + root.skinName +
                            "/update.xml") {
    WrapperLog::LogMessage("Updater Version ====== " + updaterVersion);
    WrapperLog::LogMessage(
        fmt::format("{}] Available Space {}", updaterVersion, Storage::current().freeSpace()));
    _root.gameVersion = _root.appVersion + "_NA";
}

// The start-up run.

void NativeUpdater::updateApplication() {
    log("updateApplication -->> Device OS is : " + _root.deviceOS);
    readCurrentVersion(true);
}

void NativeUpdater::readList(const std::filesystem::path& file, OnList onList) {
    Storage::read(*this, file, [onList = std::move(onList)](platform::FileContent content) {
        onList(UpdateList::parse(std::move(content.bytes)));
    });
}

void NativeUpdater::readCurrentVersion(bool mayClearStorage) {
    readList(storedFile(CURRENT_LIST),
             [this, mayClearStorage, skin = _root.skinName](std::optional<UpdateList> list) {
                 // The skin file has been read meanwhile. It must survive, and its skin needs files of its
                 // own.
                 if (skin != _root.skinName)
                     return readCurrentVersion(false);
                 if (list)
                     return onVersionLoadSuccess(std::move(*list));
                 log("onVersionLoadError : Version.xml is not available :: Local storage is available");
                 if (mayClearStorage)
                     clearStorage();
                 savePackagedVersionFile();
             });
}

void NativeUpdater::onVersionLoadSuccess(UpdateList list) {
    if (isHigherVersion(list.appVersion.value_or(""), _root.appVersion)) {
        clearStorage();
        return savePackagedVersionFile();
    }
    if (interfaceIn(storage()) != interfaceIn(package())) {
        log("The stored module was built for another launcher");
        return savePackagedVersionFile();
    }
    if (list.appVersion)
        _root.gameVersion = _root.appVersion + "_" + list.gameVersion();
    _currentXML = std::move(list);
    downloadUpdateListDescriptor();
}

void NativeUpdater::clearStorage() {
    if (platform::removePath(storage()))
        log("local storage clearing failed");
}

void NativeUpdater::forgetInstallation() {
    removeStored(CURRENT_LIST);
    removeStored(PENDING_LIST);
}

// Seeding.

void NativeUpdater::savePackagedVersionFile() {
    log("savePackagedVersionFile -->> ");
    forgetInstallation();
    readList(package() / _root.skinName / CURRENT_LIST, [this](std::optional<UpdateList> list) {
        if (!list)
            return failInstallation("the package's list cannot be read");
        _filesToDownload.assign(list->files.begin(), list->files.end());
        _currentXML = std::move(list);
        copyFiles();
    });
}

void NativeUpdater::copyFiles() {
    if (_filesToDownload.empty()) {
        if (const auto error = platform::writeFile(storedFile(CURRENT_LIST), _currentXML->text))
            return failInstallation(*error);
        return downloadUpdateListDescriptor();
    }
    const auto source = _filesToDownload.front().pathIn(package());
    const auto target = _filesToDownload.front().pathIn(storage());
    _filesToDownload.pop_front();
    if (!source || !target)
        return failInstallation("the package's list leads out of its folder");
    Storage::copy(*this, *source, *target, [this](const platform::FileError& error) {
        if (error)
            return failInstallation(*error);
        copyFiles();
    });
}

void NativeUpdater::failInstallation(std::string_view reason) {
    log(fmt::format("Installation failed: {}", reason));
    dispatch(LoadEvent::INSTALLATION_FAIL);
}

// Applying a list.

void NativeUpdater::downloadUpdateListDescriptor() {
    if (!_root.takesUpdates()) {
        log("IOS Ending upgrading -------------------------");
        return dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE);
    }
    log("Android Upgrade Process started -------------------------");
    readList(storedFile(PENDING_LIST), [this](std::optional<UpdateList> list) {
        _updateXML = std::move(list);
        checkForUpdates();
    });
}

std::deque<GameFile> NativeUpdater::newerFiles() const {
    std::deque<GameFile> newer;
    if (!_currentXML || !_updateXML)
        return newer;
    for (const GameFile& file : _updateXML->files) {
        if (!_currentXML->getIsNewerVersion(file))
            continue;
        if (file.address.starts_with("https://") && file.pathIn(storage()))
            newer.push_back(file);
        else
            log("Refused the entry " + file.address);
    }
    return newer;
}

void NativeUpdater::checkForUpdates() {
    _filesToDownload = newerFiles();
    if (_filesToDownload.empty())
        return dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE);
    dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_START);
    _currentIndex = 0;
    downloadFiles();
}

void NativeUpdater::downloadFiles() {
    if (_filesToDownload.empty())
        return saveVersionFile();
    const GameFile file = _filesToDownload.front();
    _filesToDownload.pop_front();
    log(fmt::format("downloadUpdate -- FileName : {}) {}", _currentIndex++, file.fileName()));
    downloadUpdate(file);
}

void NativeUpdater::downloadUpdate(const GameFile& file) {
    const std::filesystem::path path = file.pathIn(storage()).value();
    const bool isModule = path.lexically_normal() == (storage() / MODULE_FILE).lexically_normal();
    const auto target = std::make_shared<platform::AtomicFile>(path);
    const auto moduleBytes = std::make_shared<std::string>();

    const auto onBytes = [=](std::string_view bytes) {
        target->append(bytes);
        if (isModule)
            moduleBytes->append(bytes);
    };
    platform::Network::current().download(
        *this, file.address, onBytes, [=, this](const platform::HttpResponse& response) {
            if (!response.isSuccess()) {
                log("Download failed: " +
                    response.failure.value_or("status " + std::to_string(response.status)));
                return dispatch(LoadEvent::NETWORK_ERROR_INITIAL_STAGE);
            }
            if (isModule && !acceptModule(*moduleBytes))
                return;
            if (const auto error = target->commit())
                return failInstallation(*error);
            downloadFiles();
        });
}

bool NativeUpdater::acceptModule(std::string_view bytes) {
    const auto module = verifyModule(bytes, _root.moduleKey);
    if (module && module->shellInterface == interfaceIn(package()))
        return true;
    // Trying the same list again at every start would keep the player from the game that is installed.
    log(module ? "The downloaded module was built for another launcher"
               : "The downloaded module is not signed");
    removeStored(PENDING_LIST);
    _hasRefusedModule = true;
    dispatch(module ? LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE : LoadEvent::NETWORK_ERROR_INITIAL_STAGE);
    return false;
}

void NativeUpdater::saveVersionFile() {
    _root.gameVersion = _root.appVersion + "_G." + _updateXML->gameVersion();
    if (const auto error = platform::writeFile(storedFile(CURRENT_LIST), _updateXML->text))
        return failInstallation(*error);
    removeStored(PENDING_LIST);
    _currentXML = _updateXML;
    dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE);
}

// The server check.

void NativeUpdater::createUpdateXML() {
    const auto request = platform::HttpRequest::get(UPDATE_DESCRIPTOR_URL);
    platform::Network::current().send(*this, request, [this](const platform::HttpResponse& response) {
        if (auto list = response.isSuccess() ? UpdateList::parse(response.body) : std::nullopt)
            onLatestVersionLoadSuccess(std::move(*list));
        else
            log("onLatestVersionLoadError    -------Device OS is : " + _root.deviceOS);
    });
}

void NativeUpdater::onLatestVersionLoadSuccess(UpdateList list) {
    _root.apkPath = list.apkPath;
    _updateXML = std::move(list);
    if (!promptForAppUpdate())
        createLocalUpdateXML();
}

bool NativeUpdater::promptForAppUpdate() {
    const std::string device = "Device OS is : " + _root.deviceOS + " ";
    if (!_updateXML->appVersion || _root.appType == "chip") {
        log(device + "Not checking for Mandatory Update");
        return false;
    }
    const auto installed = _currentXML ? _currentXML->appVersion : std::nullopt;
    _root.gameVersion = _root.appVersion + (installed ? "_G." + _currentXML->gameVersion() : "_NA");
    if (!isHigherVersion(*_updateXML->appVersion, _root.appVersion))
        return false;

    const bool isMandatory = _updateXML->isMandatory;
    const std::string verdict = isMandatory ? "Mandatory apk update is needed and current version id " +
                                                  installed.value_or("").substr(0, 6)
                                            : "apk update is optional";
    WrapperLog::LogMessage(updaterVersion + "] " + device + verdict);
    dispatch(LoadEvent::APPLICATION_UPDATE_AVAILABLE,
             isMandatory ? core::AppUpdate::Mandatory : core::AppUpdate::Optional);
    return true;
}

void NativeUpdater::createLocalUpdateXML() {
    const bool isStored =
        !newerFiles().empty() && !platform::writeFile(storedFile(PENDING_LIST), _updateXML->text);
    if (isStored)
        dispatch(LoadEvent::RESTART_APPLICATION);
    log(fmt::format("isCreateLocalUpdateXML =============={}", isStored));
}

std::filesystem::path NativeUpdater::storedFile(std::string_view name) const {
    return storage() / _root.skinName / name;
}

void NativeUpdater::removeStored(std::string_view name) {
    if (const auto error = platform::removePath(storedFile(name)))
        log(fmt::format("Cannot delete {}: {}", name, *error));
}

void NativeUpdater::log(std::string_view text) const {
    WrapperLog::LogMessage(fmt::format("{}] {}", updaterVersion, text), _root.gameVersion, _root.skinName);
}

} // namespace rummy::launcher
