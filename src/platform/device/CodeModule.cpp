#include "platform/device/CodeModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace rummy::platform {
namespace {

/// A file in memory that can no longer be changed. It stays open, because the loader knows a library by its
/// path.
int sealedCopy(std::string_view bytes) {
    const int file = memfd_create("RummyApp.so", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    bool isSound = file >= 0;
    while (isSound && !bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        isSound = written > 0;
        bytes.remove_prefix(isSound ? static_cast<std::size_t>(written) : 0);
    }
    if (!isSound || fcntl(file, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot hold the code in memory");
    return file;
}

} // namespace

void* loadCode(std::string_view bytes, const char* symbol) {
    // The process is named by number so that a debugger can open the same path.
    const std::string path = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(sealedCopy(bytes));
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, symbol) : nullptr;
    if (!address)
        throw std::runtime_error(dlerror());
    return address;
}

} // namespace rummy::platform
