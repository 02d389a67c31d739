#include "launcher/NativeUpdater.h"

#include "core/Deployment.h"
#include "core/Json.h"
#include "core/Lib.h"
#include "core/LoadEvent.h"
#include "core/Numbers.h"
#include "core/Xml.h"
#include "launcher/WrapperLog.h"
#include "platform/display/Texture.h"
#include "platform/net/Network.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace rummy::launcher {

using core::LoadEvent;
using platform::Storage;

namespace {

constexpr std::string_view CURRENT_LIST = "version.xml";
constexpr std::string_view PENDING_LIST = "update.xml";
/// The downloads that failed their check, which are not tried again.
constexpr std::string_view REFUSED_LIST = "refused.xml";
/// Lies there while the package's game files are to be installed again, over the other files of the app.
constexpr std::string_view REINSTALL_MARK = "reinstall";

namespace fs = std::filesystem;

const std::filesystem::path& package() {
    return Storage::current().appDirectory();
}

const std::filesystem::path& storage() {
    return Storage::current().storageDirectory();
}

/// The package's module was built with this launcher, so the interface that it names is the launcher's, and
/// no older module may run.
std::optional<ModuleStamp> stampIn(const fs::path& directory) {
    return claimedStamp(platform::readFileEnd(directory / MODULE_FILE, STAMP_SIZE));
}

/// Each path from the storage directory down to this one, which is included; none for a path outside.
std::vector<fs::path> stepsTo(const fs::path& path) {
    const fs::path below = path.lexically_relative(storage());
    std::vector<fs::path> steps;
    if (below.empty() || *below.begin() == "..")
        return steps;
    for (const fs::path& part : below)
        steps.push_back((steps.empty() ? storage() : steps.back()) / part);
    return steps;
}

bool isLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

/// Removes each link on the way from the storage directory to this path, and the path itself if it is one, so
/// that what is written there stays inside.
const fs::path& unlinked(const fs::path& path) {
    for (const fs::path& step : stepsTo(path)) {
        std::error_code error;
        if (isLink(step))
            fs::remove(step, error);
    }
    return path;
}

[[nodiscard]] platform::FileError writeStored(const fs::path& file, std::string_view bytes) {
    return platform::writeFile(unlinked(file), bytes);
}

/// Why these bytes may not replace the installed file; none when they may.
using Check = std::optional<std::string> (*)(std::string_view bytes, const fs::path& installed);

using namespace std::string_view_literals;
constexpr std::string_view PNG_END = "IEND\xAE\x42\x60\x82"sv;
constexpr std::string_view JPEG_END = "\xFF\xD9"sv;

std::optional<std::string> checkPicture(std::string_view bytes, std::string_view end) {
    if (!bytes.ends_with(end) || !platform::Bitmap::decode(bytes))
        return "it is no whole picture";
    return std::nullopt;
}

/// What a file of each kind must be to replace the installed one. An error page in place of a document is
/// often well-formed itself, but has another root.
const std::map<std::string, Check, std::less<>> CHECKS{
    {"xml",
     [](std::string_view bytes, const fs::path& installed) -> std::optional<std::string> {
         const core::Xml root = core::Xml::parse(bytes);
         if (!root)
             return "it is not well-formed";
         const core::Xml old = core::Xml::parse(platform::readFile(installed).bytes);
         if (old && old.name() != root.name())
             return fmt::format("it is a <{}> document in place of <{}>", root.name(), old.name());
         return std::nullopt;
     }},
    {"json",
     [](std::string_view bytes, const fs::path& installed) -> std::optional<std::string> {
         const auto value = core::parseJson(bytes);
         if (!value)
             return "it is not JSON";
         const auto old = core::parseJson(platform::readFile(installed).bytes);
         if (old && old->type() != value->type())
             return "its top level is of another kind than the installed one's";
         return std::nullopt;
     }},
    // A picture that was cut short still decodes, with the rest left grey.
    {"png", [](std::string_view bytes, const fs::path&) { return checkPicture(bytes, PNG_END); }},
    {"jpg", [](std::string_view bytes, const fs::path&) { return checkPicture(bytes, JPEG_END); }}};

const Check* checkFor(std::string_view kind) {
    const auto check = CHECKS.find(kind == "jpeg" ? "jpg" : kind);
    return check == CHECKS.end() ? nullptr : &check->second;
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
                 removeUnfinished(list ? list->files : std::vector<GameFile>{});
                 if (platform::pathExists(storedFile(REINSTALL_MARK))) {
                     log("Installing the package's game files again");
                     return savePackagedVersionFile();
                 }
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
    const auto stored = stampIn(storage());
    const auto packaged = stampIn(package());
    if (!stored || !packaged || stored->shellInterface != packaged->shellInterface) {
        log("The stored module was built for another launcher");
        return savePackagedVersionFile();
    }
    if (isHigherVersion(packaged->version, stored->version)) {
        log("The stored module is older than the package's");
        return savePackagedVersionFile();
    }
    const auto leadsThroughLink = [](const GameFile& file) {
        const auto path = file.pathIn(storage());
        return path && std::ranges::any_of(stepsTo(*path), isLink);
    };
    if (std::ranges::any_of(list.files, leadsThroughLink) ||
        std::ranges::any_of(stepsTo(storedFile(CURRENT_LIST)), isLink)) {
        log("A stored game file is a link");
        return savePackagedVersionFile();
    }
    if (list.appVersion)
        _root.gameVersion = _root.appVersion + "_" + list.gameVersion();
    _currentXML = std::move(list);
    downloadUpdateListDescriptor();
}

void NativeUpdater::clearStorage() {
    if (platform::removePath(unlinked(storage())))
        log("local storage clearing failed");
}

void NativeUpdater::removeUnfinished(const std::vector<GameFile>& files) const {
    std::vector<fs::path> targets;
    for (const std::string_view own : {CURRENT_LIST, PENDING_LIST, REFUSED_LIST, REINSTALL_MARK})
        targets.push_back(storedFile(own));
    for (const GameFile& file : files)
        if (const auto path = file.pathIn(storage()))
            targets.push_back(*path);
    for (const fs::path& target : targets) {
        if (std::ranges::any_of(stepsTo(target), isLink))
            continue;
        if (const auto error = platform::AtomicFile::removeUnfinished(target))
            log(fmt::format("Cannot delete what was left of {}: {}", target.filename().string(), *error));
    }
}

void NativeUpdater::forgetInstallation() {
    // Only the game files are in doubt: the remembered login, the skin and the refusals stay.
    if (const auto error = writeStored(storedFile(REINSTALL_MARK), ""))
        log(fmt::format("Cannot mark the game files for installing again: {}", *error));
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
        removeUnfinished(list->files);
        _filesToDownload.assign(list->files.begin(), list->files.end());
        _currentXML = std::move(list);
        copyFiles();
    });
}

void NativeUpdater::copyFiles() {
    if (_filesToDownload.empty()) {
        if (const auto error = writeStored(storedFile(CURRENT_LIST), _currentXML->text))
            return failInstallation(*error);
        removeStored(REINSTALL_MARK);
        return downloadUpdateListDescriptor();
    }
    const auto source = _filesToDownload.front().pathIn(package());
    const auto target = _filesToDownload.front().pathIn(storage());
    _filesToDownload.pop_front();
    if (!source || !target)
        return failInstallation("the package's list leads out of its folder");
    Storage::copy(*this, *source, unlinked(*target), [this](const platform::FileError& error) {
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
        if (list)
            removeUnfinished(list->files);
        _updateXML = std::move(list);
        checkForUpdates();
    });
}

std::deque<GameFile> NativeUpdater::newerFiles() const {
    std::deque<GameFile> newer;
    if (!_currentXML || !_updateXML)
        return newer;
    const UpdateList refused{.files = refusedFiles()};
    for (const GameFile& file : _updateXML->files) {
        if (!_currentXML->getIsNewerVersion(file))
            continue;
        // The files of an update go together, and the list would name the refused one as installed.
        if (refused.holds(file)) {
            log("The update holds a file that was refused: " + file.fileName());
            return {};
        }
        if (file.address.starts_with("https://") && file.pathIn(storage()))
            newer.push_back(file);
        else
            log("Refused the entry " + file.address);
    }
    return newer;
}

void NativeUpdater::checkForUpdates() {
    _staged.clear();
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
    const fs::path path = file.pathIn(storage()).value();
    auto target = std::make_shared<std::unique_ptr<platform::AtomicFile>>(
        std::make_unique<platform::AtomicFile>(unlinked(path)));
    // Held for the check at the end. One file at a time, and the largest is the module, which is checked
    // whole in any case.
    const auto bytes = std::make_shared<std::string>();
    const auto onBytes = [target, bytes](std::string_view arrived) {
        (*target)->append(arrived);
        bytes->append(arrived);
    };
    platform::Network::current().download(
        *this, file.address, onBytes, [=, this](const platform::HttpResponse& response) {
            if (!response.isSuccess())
                return failDownload(response.failure.value_or("status " + std::to_string(response.status)));
            if (const auto problem = checkDownload(file, path, *bytes))
                return refuse(file, *problem);
            _staged.push_back(std::move(*target));
            downloadFiles();
        });
}

std::optional<std::string> NativeUpdater::checkDownload(const GameFile& file, const fs::path& target,
                                                        std::string_view bytes) const {
    if (target.lexically_normal() == (storage() / MODULE_FILE).lexically_normal())
        return checkModule(bytes);
    const Check* check = checkFor(file.kind());
    return check ? (*check)(bytes, target) : std::nullopt;
}

std::optional<std::string> NativeUpdater::checkModule(std::string_view bytes) const {
    const auto module = verifyModule(bytes, _root.moduleKey);
    if (!module)
        return "the module is not signed";
    const auto packaged = stampIn(package());
    if (!packaged || module->stamp.shellInterface != packaged->shellInterface)
        return "the module was built for another launcher";
    // Else whoever controls the list could bring back an old build and its faults.
    for (const auto& installed : {stampIn(storage()), packaged})
        if (installed && isHigherVersion(installed->version, module->stamp.version))
            return fmt::format("the module's version {} is older than the installed {}",
                               module->stamp.version, installed->version);
    return std::nullopt;
}

void NativeUpdater::failDownload(std::string_view reason) {
    log(fmt::format("Download failed: {}", reason));
    _staged.clear();
    _hasFailed = true;
    dispatch(LoadEvent::NETWORK_ERROR_INITIAL_STAGE);
}

void NativeUpdater::refuse(const GameFile& file, std::string_view reason) {
    log(fmt::format("Refused {}: {}", file.address, reason));
    _staged.clear();
    _hasFailed = true;
    // Trying the same again at every start would only keep the player waiting.
    std::vector<GameFile> refused = refusedFiles();
    refused.push_back(file);
    if (const auto error = writeStored(storedFile(REFUSED_LIST), UpdateList::textOf(refused)))
        log(fmt::format("Cannot note the refusal: {}", *error));
    removeStored(PENDING_LIST);
    dispatch(UPDATE_REFUSED);
}

void NativeUpdater::saveVersionFile() {
    for (const auto& file : _staged) {
        if (const auto error = file->commit()) {
            // Some of the installed files are new and some old: only the package's are known to go together.
            forgetInstallation();
            return failInstallation(*error);
        }
    }
    _staged.clear();
    UpdateList installed = *_updateXML;
    // Files taken while the player puts a newer app off serve this one. Named for the newer app, the list
    // would have the next start clear the storage directory, and the remembered login with it.
    if (isHigherVersion(installed.appVersion.value_or(""), _root.appVersion)) {
        installed.text = installed.textWithAppVersion(_root.appVersion);
        installed.appVersion = _root.appVersion;
    }
    _root.gameVersion = _root.appVersion + "_G." + installed.gameVersion();
    if (const auto error = writeStored(storedFile(CURRENT_LIST), installed.text))
        return failInstallation(*error);
    removeStored(PENDING_LIST);
    _currentXML = std::move(installed);
    _hasFailed = false;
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
    const bool isStored = !newerFiles().empty() && !writeStored(storedFile(PENDING_LIST), _updateXML->text);
    if (isStored)
        dispatch(LoadEvent::RESTART_APPLICATION);
    log(fmt::format("isCreateLocalUpdateXML =============={}", isStored));
}

std::filesystem::path NativeUpdater::storedFile(std::string_view name) const {
    return storage() / _root.skinName / name;
}

void NativeUpdater::removeStored(std::string_view name) {
    if (const auto error = platform::removePath(unlinked(storedFile(name))))
        log(fmt::format("Cannot delete {}: {}", name, *error));
}

std::vector<GameFile> NativeUpdater::refusedFiles() const {
    auto refused = UpdateList::parse(platform::readFile(storedFile(REFUSED_LIST)).bytes);
    return refused ? std::move(refused->files) : std::vector<GameFile>{};
}

void NativeUpdater::log(std::string_view text) const {
    WrapperLog::LogMessage(fmt::format("{}] {}", updaterVersion, text), _root.gameVersion, _root.skinName);
}

} // namespace rummy::launcher
