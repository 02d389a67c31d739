#pragma once

#include "core/Global.h"
#include "platform/display/ColorMatrix.h"

// The measures that the parts of the tournament panel share.
namespace rummy::lobby::tourney_layout {

/// Between the panel's edge and its blocks, and between two blocks.
inline constexpr double GAP = 8;
inline constexpr double TITLE_HEIGHT = 50;
/// Where the texts of a block begin.
inline constexpr double TEXT_INSET = 19;
inline constexpr platform::Color SHADE = 0xF4F4F6;
inline constexpr platform::Color INK = 0x1D1F25;

inline double panelWidth() {
    return core::Global::fullWidth() - 2 * core::Global::PADDING;
}

inline double blockWidth() {
    return panelWidth() - 2 * GAP;
}

} // namespace rummy::lobby::tourney_layout
