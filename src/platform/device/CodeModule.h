#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace rummy::platform {

/// A file's bytes, copied once into memory that no process can change any more. They can be checked and then
/// loaded as code, and are the same bytes both times.
class SealedCode {
public:
    /// Throws when the file cannot be read, or is no regular file.
    static SealedCode copyOf(const std::filesystem::path& file);
    SealedCode(SealedCode&&) noexcept;
    SealedCode& operator=(SealedCode&&) noexcept;
    ~SealedCode();

    std::string_view bytes() const;
    /// Whether `file` is a regular file that holds these very bytes now, which it reads to tell.
    bool matches(const std::filesystem::path& file) const;
    /// Loads these bytes as code, for the rest of the run, and returns the address of a symbol in it. Throws
    /// when they are no library or lack the symbol.
    void* load(const char* symbol) const;

private:
    struct Memory;
    explicit SealedCode(std::unique_ptr<Memory> memory);

    std::unique_ptr<Memory> _memory;
};

} // namespace rummy::platform
