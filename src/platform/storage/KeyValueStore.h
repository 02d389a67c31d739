#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummy::platform {

/// A small named store of text lists that outlives the run. It survives a killed process, not a power cut:
/// writes never wait for the disk.
class KeyValueStore {
public:
    using Value = std::vector<std::string>;

    /// Any text will do as `name`: the store's files always lie directly in `folder`.
    KeyValueStore(std::filesystem::path folder, std::string_view name);

    /// Nothing when the key was never written or its file is damaged.
    std::optional<Value> get(std::string_view key) const;

    /// False when the value could not be stored.
    bool set(std::string_view key, const Value& value) const;

private:
    std::filesystem::path fileOf(std::string_view key) const;

    std::filesystem::path _folder;
    std::string _encodedName;
};

} // namespace rummy::platform
