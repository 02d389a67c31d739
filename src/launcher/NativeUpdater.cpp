/*
 * Keeps the game files in the storage directory current. Start-up checks the installed list and
 * its files, copies the package's files again if they fail, then downloads, checks and commits
 * what a pending list offers. A separate server check stores a newer list as that pending one and
 * asks for a restart, so what one run finds the next run applies. The steps follow each other
 * through callbacks and share _currentXML, _updateXML and the queue _filesToDownload; start-up
 * ends in an event for completion, a failed installation, a network error or a refusal.
 */
#include "launcher/NativeUpdater.h"

#include "core/Deployment.h"
#include "core/Lib.h"
#include "core/LoadEvent.h"
#include "core/Numbers.h"
#include "launcher/UpdateChecks.h"
#include "launcher/WrapperLog.h"
#include "platform/net/Network.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace rummy::launcher {

using core::LoadEvent;
using platform::Storage;

namespace {

// The name serves twice: for the installed list in the skin's storage folder and for the package's
// own list in its skin folder.
constexpr std::string_view CURRENT_LIST = "version.xml";
constexpr std::string_view PENDING_LIST = "update.xml";
/// The downloads that failed their check.
constexpr std::string_view REFUSED_LIST = "refused.xml";
/// Lies there while the package's game files are to be installed again, over the other files of the app.
constexpr std::string_view REINSTALL_MARK = "reinstall";
/// How often a download looks at the room left on the disk.
constexpr std::uintmax_t ROOM_CHECK_STEP = 1ULL << 20;

namespace fs = std::filesystem;

const std::filesystem::path& package() {
    return Storage::current().appDirectory();
}

const std::filesystem::path& storage() {
    return Storage::current().storageDirectory();
}

// A file that is missing or cannot be measured counts as 0 bytes, so it adds nothing to a sum of
// installed sizes.
std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

} // namespace

NativeUpdater::NativeUpdater(ShellState& root)
    : _root(root), updaterVersion(core::numberText(core::Lib::getTimeStamp())),
      UPDATE_DESCRIPTOR_URL(core::Deployment::current().assetServer + "/mobileappsv2/" + root.skinName +
                            "/update.xml") {
    WrapperLog::LogMessage("Updater Version ====== " + updaterVersion);
    WrapperLog::LogMessage(
        fmt::format("{}] Available Space {}", updaterVersion, Storage::current().freeSpace()));
    // Stands until an installed list is known: app version "1.2" shows as "1.2_NA".
    _root.gameVersion = _root.appVersion + "_NA";
}

// The start-up run.

void NativeUpdater::updateApplication() {
    log("updateApplication -->> Device OS is : " + _root.deviceOS);
    readCurrentVersion(true);
}

// The read error is not looked at: whether a list comes back depends on the parse alone, so a
// caller cannot tell a missing file from a broken one.
void NativeUpdater::readList(const std::filesystem::path& file, OnList onList) {
    Storage::read(*this, file, [onList = std::move(onList)](platform::FileContent content) {
        onList(UpdateList::parse(std::move(content.bytes)));
    });
}

// With mayClearStorage, a missing list empties the storage directory before the package is copied.
// The pass that follows a change of skin runs without it, because the skin file lies there by
// then.
void NativeUpdater::readCurrentVersion(bool mayClearStorage) {
    readList(storedFile(CURRENT_LIST),
             [this, mayClearStorage, skin = _root.skinName](std::optional<UpdateList> list) {
                 // The skin file has been read meanwhile. It must survive, and its skin needs files of its
                 // own.
                 if (skin != _root.skinName)
                     return readCurrentVersion(false);
                 tidy(list ? list->files : std::vector<GameFile>{});
                 // Outranks even a list that parses. The mark is written before a reinstall and
                 // removed after its last file, so finding it means that the copying was cut off
                 // or never began.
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
    // A list for app 2.0 under app 1.9 empties the whole storage directory, not just the game
    // files, before the package is copied.
    if (isHigherVersion(list.appVersion.value_or(""), _root.appVersion)) {
        clearStorage();
        return savePackagedVersionFile();
    }
    if (const auto fault = installedFault(list)) {
        log(*fault);
        return savePackagedVersionFile();
    }
    if (list.appVersion)
        _root.gameVersion = _root.appVersion + "_" + list.gameVersion();
    _currentXML = std::move(list);
    downloadUpdateListDescriptor();
}

// Gives the first reason not to keep the stored files, or nothing when they may stay. A reason of
// any kind has the same effect in onVersionLoadSuccess: the package's files are installed again.
std::optional<std::string> NativeUpdater::installedFault(const UpdateList& list) const {
    if (!endsAsModule(platform::readFileEnd(storage() / MODULE_FILE, STAMP_SIZE)))
        return "The stored module is no whole module";
    const auto stored = stampIn(storage());
    const auto packaged = stampIn(package());
    // Both stamps must exist before their interfaces are compared, so a stamp that cannot be read
    // counts as a mismatch.
    if (!stored || !packaged || stored->shellInterface != packaged->shellInterface)
        return "The stored module was built for another launcher";
    if (!isNumberedVersion(stored->version))
        return "The stored module's version cannot be compared";
    // A packaged 1.3 over a stored 1.2 is installed again, while a stored 1.4 that an update
    // brought stays.
    if (isHigherVersion(packaged->version, stored->version))
        return "The stored module is older than the package's";
    const auto leadsOutOrThroughLink = [](const GameFile& file) {
        const auto path = file.pathIn(storage());
        return path && leadsThroughLink(*path);
    };
    if (std::ranges::any_of(list.files, leadsOutOrThroughLink) || leadsThroughLink(storedFile(CURRENT_LIST)))
        return "A stored game file is a link";
    // Healed here, in the same start: the game would only find out once it has loaded.
    for (const GameFile& file : packagedList().files) {
        const auto installed = file.pathIn(storage());
        const auto packagedFile = file.pathIn(package());
        // The module is passed over here because its end and its stamp were judged above; the
        // other files are held against the package's copies.
        if (!installed || !packagedFile || *installed == storage() / MODULE_FILE)
            continue;
        if (const auto problem = checkInstalled(*installed, *packagedFile))
            return fmt::format("The stored {} is damaged: {}", file.fileName(), *problem);
    }
    return std::nullopt;
}

void NativeUpdater::clearStorage() {
    if (platform::removePath(unlinked(storage())))
        log("local storage clearing failed");
}

// Called with the installed, the package's and the pending list in turn, since each may name files
// that the others do not. The updater's own files and the commit's mark are targets whatever the
// list holds, so even an empty list has them tidied.
void NativeUpdater::tidy(const std::vector<GameFile>& files) const {
    for (const std::string& failure : StagedUpdate::finishCutOff(storedFile(CURRENT_LIST)))
        log(failure);
    std::vector<fs::path> targets;
    for (const std::string_view own : {CURRENT_LIST, PENDING_LIST, REFUSED_LIST, REINSTALL_MARK})
        targets.push_back(storedFile(own));
    targets.push_back(StagedUpdate::markOf(storedFile(CURRENT_LIST)));
    for (const GameFile& file : files)
        if (const auto path = file.pathIn(storage()))
            targets.push_back(*path);
    for (const std::string& failure : tidyAfterCutOff(targets))
        log(failure);
}

void NativeUpdater::forgetInstallation() {
    // Only the game files are in doubt: the remembered login, the skin and the refusals stay.
    if (const auto error = writeStored(storedFile(REINSTALL_MARK), "", seedingFlush()))
        log(fmt::format("Cannot mark the game files for installing again: {}", *error));
    removeStored(CURRENT_LIST);
    // With the pending list gone as well, the start that reinstalls finds no update to apply and
    // ends with the package's files.
    removeStored(PENDING_LIST);
}

// Seeding.

platform::Flush NativeUpdater::seedingFlush() const {
    // Where no game is installed, as at a first start, nothing is lost should a power cut come before the
    // package's files reach the disk: they are copied again. Waiting for it would hold up the start.
    const bool isInstalled =
        platform::pathExists(storedFile(CURRENT_LIST)) || platform::pathExists(storedFile(REINSTALL_MARK));
    return isInstalled ? platform::Flush::Wait : platform::Flush::Skip;
}

void NativeUpdater::savePackagedVersionFile() {
    log("savePackagedVersionFile -->> ");
    // Settled before forgetInstallation, which writes the mark: asked afterwards, seedingFlush
    // would find it and choose to wait even at a first start.
    _seedingFlush = seedingFlush();
    forgetInstallation();
    readList(package() / _root.skinName / CURRENT_LIST, [this](std::optional<UpdateList> list) {
        if (!list)
            return failInstallation("the package's list cannot be read");
        tidy(list->files);
        // copyFiles eats up this queue, while _currentXML keeps the whole list for the steps after
        // the last copy. It is filled first because the next line moves the list away.
        _filesToDownload.assign(list->files.begin(), list->files.end());
        _currentXML = std::move(list);
        copyFiles();
    });
}

// Copies one file per call and is called again by each copy that succeeds. An empty queue
// therefore means that all are in place, and only then is the list written, so a stored list never
// names files that were still to be copied.
void NativeUpdater::copyFiles() {
    if (_filesToDownload.empty()) {
        if (const auto error = writeStored(storedFile(CURRENT_LIST), _currentXML->text, _seedingFlush))
            return failInstallation(*error);
        if (_seedingFlush == platform::Flush::Skip) {
            // They reach the disk moments later, the list last, before the player has anything to lose.
            std::vector<fs::path> seeded;
            for (const GameFile& file : _currentXML->files)
                if (const auto path = file.pathIn(storage()))
                    seeded.push_back(*path);
            seeded.push_back(storedFile(CURRENT_LIST));
            Storage::flushLater(std::move(seeded));
        }
        // Goes only after the list is written: until then, a start that was cut off must find the
        // mark and copy everything again.
        removeStored(REINSTALL_MARK);
        removeUnlisted(*_currentXML);
        return downloadUpdateListDescriptor();
    }
    const auto source = _filesToDownload.front().pathIn(package());
    const auto target = _filesToDownload.front().pathIn(storage());
    _filesToDownload.pop_front();
    if (!source || !target)
        return failInstallation("the package's list leads out of its folder");
    // A reinstall clears whatever lies in the way, or it would fail the same way at every start.
    Storage::copy(
        *this, *source, cleared(*target),
        [this](const platform::FileError& error) {
            if (error)
                return failInstallation(*error);
            copyFiles();
        },
        _seedingFlush);
}

// Leaves the reinstall mark where it is, so the next start begins the copying anew.
void NativeUpdater::failInstallation(std::string_view reason) {
    log(fmt::format("Installation failed: {}", reason));
    dispatch(LoadEvent::INSTALLATION_FAIL);
}

// Applying a list.

void NativeUpdater::downloadUpdateListDescriptor() {
    // What follows reads the pending list from the storage folder, not from the network. A shell
    // that takes no updates is done here, with the installed files as they are.
    if (!_root.takesUpdates()) {
        log("IOS Ending upgrading -------------------------");
        return dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE);
    }
    log("Android Upgrade Process started -------------------------");
    readList(storedFile(PENDING_LIST), [this](std::optional<UpdateList> list) {
        if (list)
            tidy(list->files);
        _updateXML = std::move(list);
        checkForUpdates();
    });
}

// Picks the entries that are newer than the installed ones and may be taken. A final refusal voids
// the update as a whole, while an entry with an unfit address or one that is no game file is left
// out alone: of ten newer files, one finally refused leaves none, and one with an unfit address
// leaves nine. Without both lists the result is empty, which callers read as nothing to do.
std::deque<GameFile> NativeUpdater::newerFiles() const {
    std::deque<GameFile> newer;
    if (!_currentXML || !_updateXML)
        return newer;
    const RefusalList refused = refusals();
    for (const GameFile& file : _updateXML->files) {
        if (!_currentXML->getIsNewerVersion(file))
            continue;
        // The files of an update go together, and the list would name the refused one as installed.
        if (const Refusal* refusal = refused.find(file); refusal && refusal->isFinal) {
            log("The update holds a file that was refused: " + file.fileName());
            return {};
        }
        if (isEntryAddress(file.address) && isGameFile(file, packagedList()))
            newer.push_back(file);
        else
            log("Refused the entry " + file.address);
    }
    return newer;
}

void NativeUpdater::checkForUpdates() {
    _staged.clear();
    if (_updateXML) {
        RefusalList refused = refusals();
        if (refused.keepOnly(*_updateXML))
            saveRefusals(refused);
    }
    _filesToDownload = newerFiles();
    // downloadFiles empties the queue, but installedList must still know at the end which entries
    // were taken, so a copy is kept.
    _updateFiles.assign(_filesToDownload.begin(), _filesToDownload.end());
    if (_filesToDownload.empty())
        return dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE);
    // However the list is made, an update takes no longer, and no more room, than these allow.
    if (_filesToDownload.size() > MOST_UPDATE_FILES)
        return refuse(fmt::format("the update holds {} files, more than the {} that one may hold",
                                  _filesToDownload.size(), MOST_UPDATE_FILES));
    // Asked before the start event and the first request, so an update that cannot be put in place
    // costs no download.
    if (const auto problem = checkTargets())
        return refuse(*problem);
    _updateLimit = updateLimit(packagedList());
    _updateBytes = 0;
    // A file that is new to the storage directory adds nothing: many would stretch the deadline at will.
    std::uintmax_t replaced = 0;
    for (const GameFile& file : _filesToDownload)
        replaced += sizeOf(file.pathIn(storage()).value());
    const std::uintmax_t expected = expectedSize(replaced);
    dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_START);
    // One deadline spans all the files, besides the one that each request has. The expected size
    // is capped by the limit: 80 MB expected under a limit of 50 MB gets the time for 50.
    _deadline = after(timeAllowed(std::min(expected, _updateLimit)), [this] {
        // failDownload does not stop a transfer itself, so a running one must end before the
        // staged files are cleared.
        _download.cancel();
        failDownload("the update took too long");
    });
    _currentIndex = 0;
    downloadFiles();
}

// One unfit target speaks against the whole update, because its files are committed together.
std::optional<std::string> NativeUpdater::checkTargets() const {
    for (const GameFile& file : _filesToDownload)
        if (const auto problem = StagedUpdate::checkTarget(file.pathIn(storage()).value()))
            return fmt::format("{} cannot be put in place: {}", file.fileName(), *problem);
    if (Storage::current().freeSpace() < DISK_RESERVE)
        return "the disk is nearly full";
    return std::nullopt;
}

// Forms a loop with downloadUpdate and onDownloaded: one file is fetched, checked, and then the
// next is asked for here. saveVersionFile is reached only when every file has passed; until then
// the downloads are merely staged.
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
    // Both callbacks hold this reference, so _staged must keep the file until the transfer has
    // ended or been cancelled.
    platform::AtomicFile& staged = _staged.stage(unlinked(path));
    const std::uintmax_t limit = sizeLimit(file, sizeOf(path));
    // Shared with the callback, which the network may keep a little longer than this download.
    const auto digest = std::make_shared<Digest>();
    const auto roomCheckedAt = std::make_shared<std::uintmax_t>(0);
    // Runs inside onBytes, so only the transfer is cancelled at once. The refusal waits, because
    // refuse clears the staged files while onBytes is still working on one of them.
    const auto stop = [this](std::string reason) {
        _download.cancel();
        later([this, reason = std::move(reason)] { refuse(reason); });
    };
    const auto onBytes = [this, &staged, digest, roomCheckedAt, limit, stop,
                          name = file.fileName()](std::string_view arrived) {
        // Bytes are written before the limits are tested, so a file can pass its limit by the last
        // piece that arrived, but no further piece is taken.
        staged.append(arrived);
        digest->add(arrived);
        // Adds up over all the files of the update, while staged.size() covers this one. Three
        // files of 20 MB can each keep their own limit and still break a total of 50 MB.
        _updateBytes += arrived.size();
        if (staged.size() > limit)
            return stop(fmt::format("{} is larger than {} bytes", name, limit));
        if (_updateBytes > _updateLimit)
            return stop(
                fmt::format("the update is larger than {} bytes while fetching {}", _updateLimit, name));
        // Asking for the free space at every piece would be wasteful: with pieces of 16384 bytes,
        // a step of 1048576 makes it one in 64.
        if (staged.size() - *roomCheckedAt >= ROOM_CHECK_STEP) {
            *roomCheckedAt = staged.size();
            if (Storage::current().freeSpace() < DISK_RESERVE)
                stop(fmt::format("the disk is nearly full while fetching {}", name));
        }
    };
    platform::HttpRequest request = platform::HttpRequest::get(file.address);
    // The asset server may send a file on to a mirror, which must pass what the list's own entry passed.
    request.followsRedirectTo = [](std::string_view target) { return isEntryAddress(target); };
    request.deadline = timeAllowed(limit);
    _download = platform::Network::current().download(
        *this, std::move(request), onBytes,
        [this, file, &staged, digest](const platform::HttpResponse& response) {
            if (!response.isSuccess())
                return failDownload(response.failure.value_or("status " + std::to_string(response.status)));
            onDownloaded(file, staged, digest->text());
        });
}

void NativeUpdater::onDownloaded(const GameFile& file, platform::AtomicFile& staged,
                                 const std::string& digest) {
    // The file must be finished before checkDownload reads it from its staged path.
    if (const auto error = staged.finish())
        return refuse(fmt::format("{} cannot be written: {}", file.fileName(), *error));
    const RefusalList refused = refusals();
    const Refusal* earlier = refused.find(file);
    // Newer entries with a final refusal were dropped by newerFiles, so this concerns a file that
    // was given another chance. The same bytes are turned down without a new check; a different
    // digest goes on to be checked.
    if (earlier && earlier->digest == digest)
        return refuse(fmt::format("{} came back as it was refused", file.fileName()), *earlier);
    const fs::path path = file.pathIn(storage()).value();
    if (const auto fault = checkDownload(file, staged.stagedPath(),
                                         file.pathIn(package()).value_or(fs::path()), path, _root))
        return refuse(fmt::format("Refused {}: {}", file.address, fault->reason),
                      Refusal{.file = file, .isFinal = fault->isFinal, .digest = digest});
    downloadFiles();
}

// For trouble on the way rather than with the files: nothing is noted and the pending list stays,
// so the next start can try the same update again.
void NativeUpdater::failDownload(std::string_view reason) {
    log(fmt::format("Download failed: {}", reason));
    _deadline.cancel();
    _staged.clear();
    _hasFailed = true;
    dispatch(LoadEvent::NETWORK_ERROR_INITIAL_STAGE);
}

// Without a Refusal, as when the disk is nearly full, nothing is remembered and the pending list
// stays for another try. With one, the file and its digest are noted for later starts. Stopping
// the deadline first keeps it from reporting the same update as failed a second time.
void NativeUpdater::refuse(std::string_view reason, std::optional<Refusal> refusal) {
    log(reason);
    _deadline.cancel();
    _download.cancel();
    _staged.clear();
    _hasFailed = true;
    if (refusal) {
        RefusalList refused = refusals();
        refused.add(*refusal);
        saveRefusals(refused);
        // Trying the same again at every start would only keep the player waiting.
        if (refusal->isFinal)
            removeStored(PENDING_LIST);
    }
    dispatch(UPDATE_REFUSED);
}

// Builds the list to store after an update, which can differ from the downloaded one in its app
// version and in the entries that were not taken.
UpdateList NativeUpdater::installedList() const {
    UpdateList installed = *_updateXML;
    // Files taken while the player puts a newer app off serve this one. Named for the newer app, the list
    // would have the next start clear the storage directory, and the remembered login with it.
    if (isHigherVersion(installed.appVersion.value_or(""), _root.appVersion))
        installed.text = installed.textWithAppVersion(_root.appVersion);
    // An entry that was refused is still the installed file, which a later version may yet replace.
    std::vector<GameFile> kept;
    for (const GameFile& file : _updateXML->files) {
        const auto own = std::ranges::find(_currentXML->files, file.address, &GameFile::address);
        // Finds entries that were newer but not taken. With version 3 installed and 5 offered, the
        // stored list goes on saying 3, so the file still counts as outdated at the next check.
        if (own != _currentXML->files.end() && _currentXML->getIsNewerVersion(file) &&
            std::ranges::find(_updateFiles, file.address, &GameFile::address) == _updateFiles.end())
            kept.push_back(*own);
    }
    installed.text = installed.textWithVersionsOf(kept);
    // The edits above touch only the text, so it is parsed again to bring the other fields in line
    // with it.
    return UpdateList::parse(installed.text).value_or(std::move(installed));
}

void NativeUpdater::saveVersionFile() {
    // The downloads are over, and a deadline that fired from here on would report a failure for
    // files already being committed.
    _deadline.cancel();
    UpdateList installed = installedList();
    if (const auto outcome = _staged.commit(storedFile(CURRENT_LIST), installed.text); outcome.error) {
        // With the old files put back, the old list still describes them, so nothing needs to be
        // installed again.
        if (outcome.isPutBack)
            return refuse(*outcome.error);
        // Some of the installed files are new and some old: only the package's are known to go together.
        log(*outcome.error);
        return savePackagedVersionFile();
    }
    _root.gameVersion = _root.appVersion + "_G." + installed.gameVersion();
    // Comes after the commit. If a cut leaves the pending list behind, the files just taken are no
    // longer newer than the installed ones and are not fetched again.
    removeStored(PENDING_LIST);
    removeUnlisted(installed);
    _currentXML = std::move(installed);
    _hasFailed = false;
    dispatch(LoadEvent::APPLICATION_ASSET_UPGRADE_COMPLETE);
}

// The server check.

void NativeUpdater::createUpdateXML() {
    // A failed request and a body that is no list end alike, in a log line without an event; the
    // stored files are not touched.
    const auto request = platform::HttpRequest::get(UPDATE_DESCRIPTOR_URL);
    platform::Network::current().send(*this, request, [this](const platform::HttpResponse& response) {
        if (auto list = response.isSuccess() ? UpdateList::parse(response.body) : std::nullopt)
            onLatestVersionLoadSuccess(std::move(*list));
        else
            log("onLatestVersionLoadError    -------Device OS is : " + _root.deviceOS);
    });
}

void NativeUpdater::onLatestVersionLoadSuccess(UpdateList list) {
    // Where the new app comes from is the package's to say; the list may only name another file there.
    _root.apkPath = downloadLink(list.apkPath, core::Deployment::current().downloadLink);
    if (_root.apkPath != list.apkPath)
        log("Kept the package's download link in place of the list's: " + list.apkPath);
    // From here on _updateXML is the server's list instead of the pending one, and
    // promptForAppUpdate and newerFiles both judge by it.
    _updateXML = std::move(list);
    RefusalList refused = refusals();
    if (refused.keepOnly(*_updateXML))
        saveRefusals(refused);
    // A newer app goes first: the game files are only stored for the next start here if no app
    // update was announced.
    if (!promptForAppUpdate())
        createLocalUpdateXML();
}

// True means that an app update was announced, mandatory or optional. A list without an app
// version and the "chip" app type give false before any versions are compared.
bool NativeUpdater::promptForAppUpdate() {
    const std::string device = "Device OS is : " + _root.deviceOS + " ";
    if (!_updateXML->appVersion || _root.appType == "chip") {
        log(device + "Not checking for Mandatory Update");
        return false;
    }
    const auto installed = _currentXML ? _currentXML->appVersion : std::nullopt;
    // App version "1.2" with game version "7" shows as "1.2_G.7", and as "1.2_NA" if the installed
    // list is missing or names no app version.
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
    // The order of the tests matters: the list is written only if it offers something that may be
    // taken, and the restart is asked for only once it is stored. Otherwise the next start would
    // find nothing to do.
    const bool isStored = !newerFiles().empty() && !writeStored(storedFile(PENDING_LIST), _updateXML->text);
    if (isStored)
        dispatch(LoadEvent::RESTART_APPLICATION);
    log(fmt::format("isCreateLocalUpdateXML =============={}", isStored));
}

// Searches just the folders in which the package's list places files, without going down into
// others, and deletes the game files there that neither the installed nor the package's list
// names.
void NativeUpdater::removeUnlisted(const UpdateList& installed) const {
    std::set<fs::path> folders;
    std::set<fs::path> named;
    for (const GameFile& file : packagedList().files)
        if (const auto path = file.pathIn(storage()))
            folders.insert(path->parent_path());
    // The game needs the package's files, whichever list leaves them out.
    for (const UpdateList* list : {&installed, &packagedList()})
        for (const GameFile& file : list->files)
            if (const auto path = file.pathIn(storage()))
                named.insert(*path);
    // Paths are gathered first and deleted afterwards, so no folder changes while it is being
    // walked.
    std::vector<fs::path> unlisted;
    for (const fs::path& folder : folders) {
        if (leadsThroughLink(folder))
            continue;
        std::error_code error;
        // The forms that take an error code are used so that a missing or unreadable folder ends
        // its walk instead of throwing.
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const fs::path& path = entry->path();
            // Rebuilds the entry that a list would hold, so that isGameFile can judge it:
            // "sounds/win.mp3" becomes the address "/win.mp3" in the folder "sounds".
            const GameFile file{.address = "/" + path.filename().string(),
                                .folder = path.parent_path().lexically_relative(storage()).string()};
            std::error_code kind;
            if (!named.contains(path) && isGameFile(file, packagedList()) &&
                entry->symlink_status(kind).type() != fs::file_type::directory)
                unlisted.push_back(path);
        }
    }
    for (const fs::path& path : unlisted) {
        log("Deleting " + path.lexically_relative(storage()).string() +
            ", which the installed list does not name");
        if (const auto error = platform::removePath(path))
            log(fmt::format("Cannot delete {}: {}", path.filename().string(), *error));
    }
}

// Follows the skin at the moment of the call: after a change of skin the same name leads to
// another folder, which is why readCurrentVersion compares the skin before it goes on.
std::filesystem::path NativeUpdater::storedFile(std::string_view name) const {
    return storage() / _root.skinName / name;
}

void NativeUpdater::removeStored(std::string_view name) {
    if (const auto error = platform::removePath(unlinked(storedFile(name))))
        log(fmt::format("Cannot delete {}: {}", name, *error));
}

// Reads the list at first use and again once the skin has changed, so a returned reference holds
// only until a call under another skin. A list that does not parse counts as empty.
const UpdateList& NativeUpdater::packagedList() const {
    if (!_packagedList || _packagedListSkin != _root.skinName)
        _packagedListSkin = _root.skinName,
        _packagedList = UpdateList::parse(platform::readFile(package() / _root.skinName / CURRENT_LIST).bytes)
                            .value_or(UpdateList{});
    return *_packagedList;
}

// Read from the disk at each call, so a change to the result lasts only if it goes through
// saveRefusals.
RefusalList NativeUpdater::refusals() const {
    return RefusalList::parse(platform::readFile(storedFile(REFUSED_LIST)).bytes);
}

// A failed write is only logged: the current refusal stands, but a later start will not know of
// it.
void NativeUpdater::saveRefusals(const RefusalList& refusals) {
    if (const auto error = writeStored(storedFile(REFUSED_LIST), refusals.text()))
        log(fmt::format("Cannot note the refusal: {}", *error));
}

void NativeUpdater::log(std::string_view text) const {
    WrapperLog::LogMessage(fmt::format("{}] {}", updaterVersion, text), _root.gameVersion, _root.skinName);
}

} // namespace rummy::launcher
