#pragma once

#include <array>
#include <cstdint>

namespace rummy::platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// A filter that mixes red, green and blue anew and leaves opacity alone. By default it changes nothing.
struct ColorMatrix {
    /// One row for each channel: its shares of red, green and blue, and an offset from 0 to 255.
    std::array<std::array<float, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    /// Multiplies each channel: white shows the colour itself, and a white tint changes nothing.
    static ColorMatrix tint(Color color, double strength = 1);
    /// The plain mean of the three channels.
    static ColorMatrix grey();
    /// -1 is grey and 0 unchanged.
    static ColorMatrix saturation(double change);
    /// -1 is black, 0 unchanged and 1 white.
    static ColorMatrix brightness(double change);

    bool operator==(const ColorMatrix&) const = default;
    ColorMatrix then(const ColorMatrix& next) const;
    Color apply(Color color) const;
};

} // namespace rummy::platform
