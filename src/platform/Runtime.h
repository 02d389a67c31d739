#pragma once

#include "platform/Options.h"

#include <memory>

namespace rummy::platform {

/// The real device: while it exists, the real clock, services and stage are the current ones.
class Runtime {
public:
    explicit Runtime(const Options& options);
    ~Runtime();

    /// Delivers events until the application exits, and returns the exit code.
    int run();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace rummy::platform
