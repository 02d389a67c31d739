#pragma once

#include "launcher/ShellState.h"
#include "launcher/UpdateList.h"
#include "platform/EventDispatcher.h"

#include <deque>

namespace rummy::launcher {

/// Keeps the game files in the storage directory in step with lists of files, one read, copy or download at a
/// time, and reports by `LoadEvent`. A list is always written after its files, so a run that is cut off is
/// made good by the next.
class NativeUpdater : public platform::EventDispatcher {
public:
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
    /// False in an edition that takes no updates, and once this run has had to refuse the server's module.
    bool expectsToApplyPendingList() const { return _root.takesUpdates() && !_hasRefusedModule; }

private:
    using OnList = std::function<void(std::optional<UpdateList>)>;

    void readList(const std::filesystem::path& file, OnList onList);
    void readCurrentVersion(bool mayClearStorage);
    void onVersionLoadSuccess(UpdateList list);
    void clearStorage();

    void savePackagedVersionFile();
    void copyFiles();
    void failInstallation(std::string_view reason);

    void downloadUpdateListDescriptor();
    std::deque<GameFile> newerFiles() const;
    void checkForUpdates();
    void downloadFiles();
    void downloadUpdate(const GameFile& file);
    /// Ends the update, unless the module is one that this launcher can run.
    bool acceptModule(std::string_view bytes);
    void saveVersionFile();

    void onLatestVersionLoadSuccess(UpdateList list);
    bool promptForAppUpdate();
    void createLocalUpdateXML();

    std::filesystem::path storedFile(std::string_view name) const;
    void removeStored(std::string_view name);
    void log(std::string_view text) const;

    ShellState& _root;
    /// When this run began, to tell its log lines from another's.
    std::string updaterVersion;
    std::string UPDATE_DESCRIPTOR_URL;
    std::optional<UpdateList> _currentXML;
    std::optional<UpdateList> _updateXML;
    std::deque<GameFile> _filesToDownload;
    int _currentIndex = 0;
    bool _hasRefusedModule = false;
};

} // namespace rummy::launcher
