/*
 * Supplies the points and rectangles used for layout, drawing and hit testing, all constexpr so
 * that areas can be compile-time constants. A rectangle is its top left corner and a size, with y
 * growing downwards.
 */
#pragma once

#include <algorithm>

namespace quill {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        // A 24 by 24 square around (32, 32) starts at (20, 20).
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    // Takes the margin off both sides: a width of 100 inset by 10 becomes 80.
    constexpr Rect inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border between two neighbours falls in just one.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return std::max(x, other.x) < std::min(right(), other.right()) &&
               std::max(y, other.y) < std::min(bottom(), other.bottom());
    }
};

/// Everything is laid out on this portrait stage, whatever the size of the window.
inline constexpr Rect stageArea{0, 0, 392, 700};

} // namespace quill
