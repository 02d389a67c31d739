/*
 * Works out overlaps and unions of rectangles, and maps, chains and inverts the transforms that
 * place objects in one another.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace rummy::platform {

bool Rect::overlaps(const Rect& other) const {
    // Rectangles that only share an edge do not overlap.
    const Rect both = intersected(other);
    return both.width > 0 && both.height > 0;
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a size of zero, never a negative one.
    return {left, top, std::max(std::min(right(), other.right()) - left, 0.0),
            std::max(std::min(bottom(), other.bottom()) - top, 0.0)};
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Transform::map(const Rect& rect) const {
    // Maps one corner and the two edges from it; their negative parts move the box's corner. A
    // quarter turn takes 100 by 50 at the origin to 50 by 100 at (-50, 0).
    const Point origin = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::then(const Transform& next) const {
    // This transform applies first, so its offset passes through `next`.
    const Point origin = next.map(Point{tx, ty});
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            origin.x,
            origin.y};
}

Transform Transform::inverted() const {
    const double determinant = a * d - b * c;
    // Without an inverse every entry becomes NaN, and comparisons with mapped points then fail.
    const double k = determinant != 0 ? 1 / determinant : NAN;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace rummy::platform
