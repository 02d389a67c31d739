#pragma once

namespace rummy::platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    /// Rectangles that only touch do not overlap.
    bool overlaps(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// This map, and then the other.
    Transform then(const Transform& next) const;
    /// A map that flattens the plane has no inverse, and gives points that are not numbers.
    Transform inverted() const;
};

} // namespace rummy::platform
