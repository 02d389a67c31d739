#pragma once

#include "core/LoadEvent.h"
#include "platform/EventDispatcher.h"

#include <string>

namespace rummy::core {

/// Loads one XML document, and reports once: `XML_LOAD_SUCCESS` with its root, or `XML_LOAD_ERROR`. Letting
/// go of it ends the load in silence.
class XMLLoadService : public platform::EventDispatcher {
public:
    /// Starts at once, from a web address or a file; a relative path lies in the game directory.
    explicit XMLLoadService(const std::string& location);

    /// Why the load failed.
    const std::string& error() const { return _error; }
    /// Whether it failed because what arrived is no XML.
    bool isMalformed() const { return _isMalformed; }

private:
    std::string _error;
    bool _isMalformed = false;
};

} // namespace rummy::core
