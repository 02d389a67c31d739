#pragma once

#include <string_view>

/// The files that the build puts into the game module itself. They live for the whole run.
namespace rummy::ui {

/// The text of UIConfig.xml.
std::string_view embeddedLayout();
/// The TrueType file of "buttonFont", a medium weight.
std::string_view embeddedButtonFont();
/// The TrueType file of "lightFont", the regular weight of the same family.
std::string_view embeddedLightFont();

} // namespace rummy::ui
