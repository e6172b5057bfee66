// Points, sizes, rectangles and colours. Everything is measured in points, and y grows upwards.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Layouts mix whole and real numbers freely.
    constexpr Point(auto across, auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;

    /// Cut to whole points, towards zero.
    Point truncated() const { return {std::trunc(x), std::trunc(y)}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
};

struct Rect {
    Point origin; ///< the lower left corner
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point at(Point fraction) const { return origin + size.at(fraction); }
    constexpr Point centre() const { return at({0.5f, 0.5f}); }
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    /// Larger by `by` on every side.
    constexpr Rect grown(float by) const {
        return {origin - Point{by, by}, {size.width + 2 * by, size.height + 2 * by}};
    }
    /// True if the two share more than an edge.
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
};

/// Names for the nine usual anchors, which are fractions of a size.
namespace Anchor {
inline constexpr Point topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Point left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Point bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace Anchor

/// A scale and then a shift. Nothing in the game rotates.
struct Transform {
    Point scale{1, 1};
    Point shift;

    constexpr Point apply(Point p) const { return {p.x * scale.x + shift.x, p.y * scale.y + shift.y}; }
    Rect apply(Rect r) const {
        const Point a = apply(r.origin);
        const Point b = apply(r.at(Anchor::topRight));
        return {{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
    }
    /// The transform that applies `inner` first and this one after it.
    constexpr Transform after(const Transform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.shift)};
    }
    /// True while a scale of zero leaves nothing to see or to touch.
    constexpr bool collapsed() const { return scale.x == 0 || scale.y == 0; }
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

} // namespace engine
