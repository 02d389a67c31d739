#include "platform/device/CodeModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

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
    /// Of the file that was copied.
    struct stat source {};
};

namespace {

bool isSameFile(const struct stat& one, const struct stat& other) {
    const auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino && one.st_size == other.st_size &&
           same(one.st_mtim, other.st_mtim) && same(one.st_ctim, other.st_ctim);
}

} // namespace

SealedCode::SealedCode(std::unique_ptr<Memory> memory) : _memory(std::move(memory)) {}
SealedCode::SealedCode(SealedCode&&) noexcept = default;
SealedCode& SealedCode::operator=(SealedCode&&) noexcept = default;
SealedCode::~SealedCode() = default;

SealedCode SealedCode::copyOf(const std::filesystem::path& path) {
    const Descriptor source(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (source.number < 0 || fstat(source.number, &status) != 0)
        fail("cannot read " + path.string());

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
    memory->source = status;
    if (memory->size > 0) {
        memory->address = mmap(nullptr, memory->size, PROT_READ, MAP_SHARED, memory->file.number, 0);
        if (memory->address == MAP_FAILED) {
            memory->size = 0;
            fail("cannot map the code");
        }
    }
    return SealedCode(std::move(memory));
}

bool SealedCode::isCopyOf(const std::filesystem::path& file) const {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 && isSameFile(status, _memory->source);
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
