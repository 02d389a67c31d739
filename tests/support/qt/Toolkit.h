#pragma once

#include "platform/Application.h"

#include <filesystem>
#include <functional>

namespace rummy::test {

/// Starts the toolkit without a display and with the software renderer, unless the environment asks
/// otherwise.
std::unique_ptr<platform::Application> startToolkit();

/// Handles real events (sockets on loopback, other threads) until the condition holds. False after 20 s.
bool waitForRealEvents(const std::function<bool()>& condition);

/// Until the work that the platform has handed to other threads is done.
void waitForBackgroundWork();

std::filesystem::path buildDirectory();
/// The package that this build has laid out.
std::filesystem::path packageDirectory();

} // namespace rummy::test
