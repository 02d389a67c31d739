#include "platform/storage/KeyValueStore.h"

#include "platform/net/Encoding.h"
#include "platform/storage/Files.h"

#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <fstream>

namespace fs = std::filesystem;

namespace rummy::platform {
namespace {

// A file holds each text as its length in decimal, a colon and its bytes.
std::optional<KeyValueStore::Value> decode(std::string_view bytes) {
    KeyValueStore::Value texts;
    while (!bytes.empty()) {
        std::size_t length = 0;
        const auto [afterLength, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
        bytes.remove_prefix(static_cast<std::size_t>(afterLength - bytes.data()));
        if (error != std::errc{} || !bytes.starts_with(':') || length >= bytes.size())
            return std::nullopt;
        texts.emplace_back(bytes.substr(1, length));
        bytes.remove_prefix(1 + length);
    }
    return texts;
}

bool writeTexts(const fs::path& file, const KeyValueStore::Value& texts) {
    std::ofstream output(file, std::ios::binary);
    for (const std::string& text : texts)
        output << std::to_string(text.size()) << ':' << text;
    output.close();
    return output.good();
}

/// A plain rename over a file makes ext4 write the new one to the disk first; an exchange does not.
bool replaceFile(const fs::path& file, const fs::path& draft) {
    std::error_code error;
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0)
        fs::remove(draft, error);
    else
        fs::rename(draft, file, error);
    return !error;
}

} // namespace

KeyValueStore::KeyValueStore(fs::path folder, std::string_view name)
    : _folder(std::move(folder)), _encodedName(percentEncode(name)) {}

std::optional<KeyValueStore::Value> KeyValueStore::get(std::string_view key) const {
    const FileContent content = readFile(fileOf(key));
    return content.error ? std::nullopt : decode(content.bytes);
}

bool KeyValueStore::set(std::string_view key, const Value& value) const {
    const fs::path file = fileOf(key);
    const fs::path draft = fs::path(file).concat("+");
    std::error_code error;
    // The folder is missing at first, and again after the updater has cleared the storage directory.
    if (!writeTexts(draft, value) && !(fs::create_directories(_folder, error) && writeTexts(draft, value)))
        return false;
    return replaceFile(file, draft);
}

fs::path KeyValueStore::fileOf(std::string_view key) const {
    return _folder / (_encodedName + '@' + percentEncode(key));
}

} // namespace rummy::platform
