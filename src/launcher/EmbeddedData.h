#pragma once

#include <string_view>

/// The files that the build puts into the launcher itself. They live for the whole run.
namespace rummy::launcher {

/// The TrueType file of "buttonFont", a medium weight.
std::string_view embeddedButtonFont();
/// The TrueType file of "lightFont", the regular weight of the same family.
std::string_view embeddedLightFont();

/// The update screen's pictures, which must show even when the game's files are missing: their pixels,
/// packed, and where each lies.
std::string_view embeddedUpdateScreenSheet();
std::string_view embeddedUpdateScreenRegions();

} // namespace rummy::launcher
