#include "platform/device/CodeModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

namespace rummy::platform {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// Closes a descriptor when it goes.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }

    int number;
};

} // namespace

/// A file in memory, sealed, and mapped for reading. It stays open, because the loader knows a library by its
/// path.
struct SealedCode::Memory {
    ~Memory() {
        if (size > 0)
            munmap(const_cast<void*>(address), size);
    }

    Descriptor file{-1};
    const void* address = nullptr;
    std::size_t size = 0;
};

SealedCode::SealedCode(std::unique_ptr<Memory> memory) : _memory(std::move(memory)) {}
SealedCode::SealedCode(SealedCode&&) noexcept = default;
SealedCode& SealedCode::operator=(SealedCode&&) noexcept = default;
SealedCode::~SealedCode() = default;

SealedCode SealedCode::copyOf(const std::filesystem::path& path) {
    // Not blocking, for a pipe in the place of the file, which is refused.
    const Descriptor source(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (source.number < 0 || fstat(source.number, &status) != 0)
        fail("cannot read " + path.string());
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(path.string() + " is not a regular file");

    auto memory = std::make_unique<Memory>();
    memory->file.number = memfd_create("RummyApp.so", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (memory->file.number < 0)
        fail("cannot hold the code in memory");
    // The kernel copies, without the bytes passing through this process.
    for (off_t copied = 0; copied < status.st_size;) {
        if (sendfile(memory->file.number, source.number, &copied,
                     static_cast<std::size_t>(status.st_size - copied)) <= 0)
            fail("cannot read " + path.string());
    }
    if (fcntl(memory->file.number, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) !=
        0)
        fail("cannot seal the code");
    memory->size = static_cast<std::size_t>(status.st_size);
    if (memory->size > 0) {
        memory->address = mmap(nullptr, memory->size, PROT_READ, MAP_SHARED, memory->file.number, 0);
        if (memory->address == MAP_FAILED) {
            memory->size = 0;
            fail("cannot map the code");
        }
    }
    return SealedCode(std::move(memory));
}

bool SealedCode::matches(const std::filesystem::path& file) const {
    const Descriptor other(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (other.number < 0 || fstat(other.number, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) != _memory->size)
        return false;
    const std::string_view own = bytes();
    std::array<char, 1 << 16> buffer{};
    for (std::size_t compared = 0; compared < own.size();) {
        const ssize_t read = ::read(other.number, buffer.data(), buffer.size());
        if (read <= 0 || own.substr(compared, static_cast<std::size_t>(read)) !=
                             std::string_view(buffer.data(), static_cast<std::size_t>(read)))
            return false;
        compared += static_cast<std::size_t>(read);
    }
    return true;
}

std::string_view SealedCode::bytes() const {
    return {static_cast<const char*>(_memory->address), _memory->size};
}

void* SealedCode::load(const char* symbol) const {
    // The process is named by number so that a debugger can open the same path.
    const std::string path =
        "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(_memory->file.number);
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, symbol) : nullptr;
    if (!address)
        throw std::runtime_error(dlerror());
    // The loader has mapped the code for itself. Read again, these bytes come back from the sealed file, so
    // until then they need not take up the process's memory a second time.
    if (_memory->size > 0)
        madvise(const_cast<void*>(_memory->address), _memory->size, MADV_DONTNEED);
    return address;
}

} // namespace rummy::platform
