/*
 * Builds colour filters as three rows of four numbers, joins them and runs colours through them.
 * Each factory starts from the default matrix, which changes nothing, and overwrites the entries
 * it needs; then() folds two filters into one, so that a chain costs a single apply() per colour.
 */
#include "platform/display/ColorMatrix.h"

#include <algorithm>

namespace rummy::platform {
namespace {

float channel(Color color, int index) {
    return static_cast<float>((color >> (16 - 8 * index)) & 0xFF);
}

/// Keeps a share of each channel and takes the rest from one weighted grey.
ColorMatrix towardGrey(float kept, const std::array<float, 3>& weights) {
    // Weights that sum to 1 leave greys unchanged. With a red weight of 0.299 and half kept, red's
    // share of itself is 0.299 * 0.5 + 0.5 = 0.6495.
    ColorMatrix matrix;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix.rows[row][column] = weights[column] * (1 - kept) + (row == column ? kept : 0);
    return matrix;
}

} // namespace

ColorMatrix ColorMatrix::tint(Color color, double strength) {
    ColorMatrix matrix;
    for (int i = 0; i < 3; ++i)
        matrix.rows[i][i] = static_cast<float>(1 - strength + strength * channel(color, i) / 255);
    return matrix;
}

ColorMatrix ColorMatrix::grey() {
    return towardGrey(0, {1 / 3.F, 1 / 3.F, 1 / 3.F});
}

ColorMatrix ColorMatrix::saturation(double change) {
    return towardGrey(static_cast<float>(1 + change), {0.299F, 0.587F, 0.114F});
}

ColorMatrix ColorMatrix::brightness(double change) {
    ColorMatrix matrix;
    for (auto& row : matrix.rows)
        row[3] = static_cast<float>(change * 255);
    return matrix;
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const {
    ColorMatrix both;
    for (int row = 0; row < 3; ++row) {
        // This filter acts first and `next` mixes its results, so the order matters. Nothing is
        // clamped in between.
        const auto& mix = next.rows[row];
        for (int column = 0; column < 4; ++column)
            both.rows[row][column] =
                mix[0] * rows[0][column] + mix[1] * rows[1][column] + mix[2] * rows[2][column];
        both.rows[row][3] += mix[3];
    }
    return both;
}

Color ColorMatrix::apply(Color color) const {
    const float red = channel(color, 0);
    const float green = channel(color, 1);
    const float blue = channel(color, 2);
    Color result = 0;
    for (const auto& row : rows) {
        const float value = row[0] * red + row[1] * green + row[2] * blue + row[3];
        // Clamping before the cast keeps a channel from spilling into its neighbour's byte; the
        // added half rounds to nearest.
        result = result << 8 | static_cast<Color>(std::clamp(value + 0.5F, 0.F, 255.F));
    }
    return result;
}

} // namespace rummy::platform
