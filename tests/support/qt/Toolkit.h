#pragma once

#include "platform/Application.h"
#include "platform/display/TextFormat.h"

#include <filesystem>
#include <functional>

namespace rummy::test {

/// Tests draw with the software renderer, unless the environment asks for another; a benchmark draws with the
/// one that the app chooses for the device, as a player's would.
enum class Renderer : bool { Software, AppsChoice };

/// Starts the toolkit without a display, unless RUMMY_TEST_PLATFORM names one.
std::unique_ptr<platform::Application> startToolkit(Renderer renderer = Renderer::Software);

/// Handles real events (sockets on loopback, other threads) until the condition holds. False after 20 s.
bool waitForRealEvents(const std::function<bool()>& condition);

/// Delivers the events that are already queued, and runs no timer.
void deliverQueuedEvents();

/// Until the work that the platform has handed to other threads is done.
void waitForBackgroundWork();

/// The weight of the toolkit's font for a format, on its scale of 100 to 900.
int fontWeight(const platform::TextFormat& format);

std::filesystem::path buildDirectory();
/// The package that this build has laid out.
std::filesystem::path packageDirectory();

} // namespace rummy::test
