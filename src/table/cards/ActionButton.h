#pragma once

#include "platform/controls/Button.h"

#include <string>

namespace rummy::table {

/// A button in the colours of what the player should press, grey while it is disabled.
platform::Owned<platform::Button> makeActionButton(const std::string& caption, platform::Size size);

} // namespace rummy::table
