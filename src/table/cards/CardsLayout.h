#pragma once

#include "platform/display/Geometry.h"

#include <string_view>

namespace rummy::table {

/// The landscape position of an element below `TableCards` in the UI layout, such as "OpenDeck".
platform::Point cardsLayoutPoint(std::string_view path);

} // namespace rummy::table
