#pragma once

#include "launcher/ShellState.h"
#include "launcher/UpdateList.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// What a game file must be to be installed, and what an update may take.
namespace rummy::launcher {

/// Why a file may not be installed.
struct Fault {
    std::string reason;
    /// The module's signature, launcher or version: the same file will never do.
    bool isFinal = false;
};

/// Checks a downloaded file, which lies at `staged`, by its kind. `packaged` is the package's file of the
/// same place, whose kind and addresses it must keep, and `installed` the file that it would replace.
std::optional<Fault> checkDownload(const GameFile& file, const std::filesystem::path& staged,
                                   const std::filesystem::path& packaged,
                                   const std::filesystem::path& installed, const ShellState& shell);

/// Checks an installed game file against the package's file of the same place, as cheaply as a start allows:
/// a picture by its ends, a document whole unless it is the package's own copy.
std::optional<std::string> checkInstalled(const std::filesystem::path& installed,
                                          const std::filesystem::path& packaged);

/// What the module in this directory claims of itself, unverified.
std::optional<ModuleStamp> stampIn(const std::filesystem::path& directory);
/// Why a signed module may not replace the installed one. None when it may.
std::optional<Fault> checkModule(std::string_view bytes, const ShellState& shell);

/// Whether a setting leads where the package's does: to the same scheme, host and port as the network reads
/// them. A socket server's setting has no scheme, and is reached over https; a setting that is no address
/// must be the package's text.
bool leadsWherePackaged(std::string_view setting, std::string_view packaged);
/// The first setting under `Services` whose address leads elsewhere than the package's setting of that name.
std::optional<std::string> redirectedService(std::string_view document, std::string_view packaged);

/// Whether a list may fetch a file from this address, or a download be sent on to it: a secure address that
/// every reader reads alike.
bool isEntryAddress(std::string_view address);
/// The app's download link, given the one that a list offers and the package's: the list's only where it
/// keeps the scheme, host and port of the package's.
std::string downloadLink(std::string_view offered, const std::string& packaged);

/// Whether an entry may write this place: a game file, in a folder that the package's own list uses, and none
/// of the updater's or the shell's own files.
bool isGameFile(const GameFile& file, const UpdateList& packaged);

/// How large a download may grow: generous for its kind and for the size of the file that it replaces.
std::uintmax_t sizeLimit(const GameFile& file, std::uintmax_t installedSize);
/// What an update is expected to weigh, from the sizes of the files that it replaces.
std::uintmax_t expectedSize(std::uintmax_t installedSize);
/// How much one update may fetch in all: a few times what the package's own list weighs, which no list can
/// raise.
std::uintmax_t updateLimit(const UpdateList& packaged);
/// How many files one update may fetch. The package's list names ten.
inline constexpr std::size_t MOST_UPDATE_FILES = 30;
/// How long downloads of this weight may take, at the slowest rate that still counts as working.
std::chrono::duration<double> timeAllowed(std::uintmax_t expectedBytes);
/// Room that a download leaves on the disk, for the rest of the device.
inline constexpr std::uintmax_t DISK_RESERVE = 64ULL << 20;

/// A digest of bytes that arrive in pieces, as text.
class Digest {
public:
    Digest();
    Digest(Digest&&) noexcept;
    ~Digest();

    void add(std::string_view bytes);
    /// Ends the digest.
    std::string text();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace rummy::launcher
