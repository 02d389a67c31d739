#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rummy::launcher {

/// Compares the dotted parts as numbers, left to right; a missing part counts 0. A version with a part that
/// is no number is neither higher nor lower than any other.
bool isHigherVersion(std::string_view version, std::string_view other);

/// One of the game's files, which is known by its address.
struct GameFile {
    std::string address;
    std::string folder;
    std::string version;

    std::string fileName() const;
    /// "xml", "json", "png", ...: what the name ends in, in lower case.
    std::string kind() const;
    /// Where it lies below a directory; none when the list would lead outside.
    std::optional<std::filesystem::path> pathIn(const std::filesystem::path& directory) const;
};

/// The newest app version and the game files that go with it.
struct UpdateList {
    /// None for a text that is not well-formed, or not such a list.
    static std::optional<UpdateList> parse(std::string text);

    /// The first file's version, which stands for the game's.
    std::string gameVersion() const { return files.empty() ? "" : files.front().version; }
    /// Whether this list holds the same address in a lower version. An address that is new is not newer.
    bool getIsNewerVersion(const GameFile& candidate) const;
    /// Whether this list holds the same address in the same version.
    bool holds(const GameFile& file) const;
    /// The document with another app version, and otherwise as it came.
    std::string textWithAppVersion(std::string_view version) const;
    /// The document with each entry of the same address as one of these at that one's version, and otherwise
    /// as it came.
    std::string textWithVersionsOf(const std::vector<GameFile>& kept) const;

    /// The document as it came.
    std::string text;
    /// None without a `Version` element.
    std::optional<std::string> appVersion;
    bool isMandatory = false;
    std::string apkPath;
    std::vector<GameFile> files;
};

/// A downloaded file that did not pass its check.
struct Refusal {
    GameFile file;
    /// Refused for good: the module's signature, launcher or version. Anything else is tried again.
    bool isFinal = false;
    /// The digest of the bytes that were refused, which are refused again while they come back.
    std::string digest;
};

/// What the updater has refused, and keeps out of every later update.
struct RefusalList {
    /// An unreadable list is an empty one.
    static RefusalList parse(std::string_view text);
    std::string text() const;

    /// The refusal of this address at this version, if any.
    const Refusal* find(const GameFile& file) const;
    /// Replaces any refusal of the same address and version.
    void add(Refusal refusal);
    /// Forgets what the list no longer offers, which can never come again. Whether anything was forgotten.
    bool keepOnly(const UpdateList& offered);

    std::vector<Refusal> refusals;
};

} // namespace rummy::launcher
