#pragma once

#include "core/Log.h"

#include <exception>
#include <string_view>

namespace rummy::core {

/// Runs one step, and turns its exception into a log line and the result false. The platform already guards
/// every listener, timer, touch and completion: this is for where the work must go on after a failed step.
template <class Step>
bool guarded(std::string_view owner, std::string_view stepName, Step&& step, LogTable table = {}) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::logException(owner, stepName, error.what(), table);
        return false;
    }
}

} // namespace rummy::core
