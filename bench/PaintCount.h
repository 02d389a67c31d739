#pragma once

#include <cstdint>

namespace rummy::bench {

/// What the renderer painted: every picture, fill and run of glyphs that it drew, and the pixels that each
/// covered inside its clip. Counting costs time of its own, so it is off until switched on.
struct PaintCount {
    std::int64_t draws = 0;
    std::int64_t pixels = 0;

    /// Starts counting from zero.
    static void start();
    /// Stops counting, and returns what was counted.
    static PaintCount stop();
};

} // namespace rummy::bench
