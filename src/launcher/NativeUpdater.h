#pragma once

#include "launcher/ShellState.h"
#include "launcher/StoredFiles.h"
#include "launcher/UpdateList.h"
#include "platform/EventDispatcher.h"

#include <deque>

namespace rummy::launcher {

/// Keeps the game files in the storage directory in step with lists of files, one read, copy or download at a
/// time, and reports by `LoadEvent`. The files of an update are all downloaded and checked before any of them
/// replaces an installed one, and replace them all or none; a list is always written after its files, so a
/// run that is cut off is made good by the next. Nothing is written through a link.
class NativeUpdater : public platform::EventDispatcher {
public:
    /// The update was not installed, and the installed files stay: a downloaded file failed its check, or the
    /// files could not be put in place.
    static constexpr platform::Event<> UPDATE_REFUSED{"NativeUpdaterUpdateRefused"};

    explicit NativeUpdater(ShellState& root);

    /// The start-up run: seeds the storage directory from the package if need be, then applies the pending
    /// list.
    void updateApplication();
    /// The server check: prompts for a newer app, or stores the server's list for the next start.
    void createUpdateXML();
    /// Downloads the server list's newer files at once, for a player who has put the app update off.
    void resumeAssetUpdate() { checkForUpdates(); }
    /// Makes the next start seed again.
    void forgetInstallation();
    /// Whether a new start would apply a stored list: not in an edition that takes no updates, and not once
    /// an update of this run has failed, since the next start would only try the same.
    bool expectsToApplyPendingList() const { return _root.takesUpdates() && !_hasFailed; }

private:
    using OnList = std::function<void(std::optional<UpdateList>)>;

    void readList(const std::filesystem::path& file, OnList onList);
    void readCurrentVersion(bool mayClearStorage);
    void onVersionLoadSuccess(UpdateList list);
    /// Why the installed game cannot run as it is; none when it can.
    std::optional<std::string> installedFault(const UpdateList& list) const;
    void clearStorage();
    /// Makes good what a run that was cut off left of these files, or of the updater's own.
    void tidy(const std::vector<GameFile>& files) const;

    /// Whether installing the package's files must wait for the disk: only where they replace a game.
    platform::Flush seedingFlush() const;
    void savePackagedVersionFile();
    void copyFiles();
    void failInstallation(std::string_view reason);

    void downloadUpdateListDescriptor();
    std::deque<GameFile> newerFiles() const;
    void checkForUpdates();
    /// Why the queued files cannot be fetched and put in place; none when they can.
    std::optional<std::string> checkTargets() const;
    void downloadFiles();
    void downloadUpdate(const GameFile& file);
    void onDownloaded(const GameFile& file, platform::AtomicFile& staged, const std::string& digest);
    void failDownload(std::string_view reason);
    /// Drops the whole update. The installed game starts, and the next start tries again unless `refusal` is
    /// final.
    void refuse(std::string_view reason, std::optional<Refusal> refusal = std::nullopt);
    /// The update list as the files now stand: what it offered and was not taken stays at the installed
    /// version.
    UpdateList installedList() const;
    void saveVersionFile();
    /// Deletes the game files in the package's folders that neither this list nor the package's names, which
    /// nothing would otherwise ever delete.
    void removeUnlisted(const UpdateList& installed) const;

    void onLatestVersionLoadSuccess(UpdateList list);
    bool promptForAppUpdate();
    void createLocalUpdateXML();

    std::filesystem::path storedFile(std::string_view name) const;
    void removeStored(std::string_view name);
    const UpdateList& packagedList() const;
    RefusalList refusals() const;
    void saveRefusals(const RefusalList& refusals);
    void log(std::string_view text) const;

    ShellState& _root;
    /// When this run began, to tell its log lines from another's.
    std::string updaterVersion;
    std::string UPDATE_DESCRIPTOR_URL;
    std::optional<UpdateList> _currentXML;
    std::optional<UpdateList> _updateXML;
    std::deque<GameFile> _filesToDownload;
    /// What this update fetches, and what it may fetch in all and has fetched so far.
    std::vector<GameFile> _updateFiles;
    std::uintmax_t _updateLimit = 0;
    std::uintmax_t _updateBytes = 0;
    int _currentIndex = 0;
    /// The downloads of this update, which replace the installed files once all have passed.
    StagedUpdate _staged;
    platform::Slot _download;
    /// An update that is taking longer than the slowest working network would gives way to the installed
    /// game.
    platform::Slot _deadline;
    mutable std::optional<UpdateList> _packagedList;
    mutable std::string _packagedListSkin;
    bool _hasFailed = false;
    /// That of the seeding under way.
    platform::Flush _seedingFlush = platform::Flush::Wait;
};

} // namespace rummy::launcher
