/*
 * Small value types for points, sizes and rectangles, with the arithmetic that places one thing
 * inside another. Transform builds on the axis-by-axis operators of Vec2 and on rotated: apply
 * takes a local point outwards, undo brings it back, and nest folds a child's placement into its
 * parent's. Angles are kept in degrees and become radians only for the sine and cosine.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace flourfling {

/// A point or an offset, in points; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }

    /// Products and quotients of two vectors are taken axis by axis.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
};

using Polygon = std::vector<Vec2>;

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelRect, PixelRect) = default;
    [[nodiscard]] constexpr PixelSize size() const { return {width, height}; }
};

constexpr Vec2 toVec2(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

constexpr Vec2 cornerOf(PixelRect rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y)};
}

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

inline int roundToInt(float value) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(value));
}

inline float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

/// Positive angles turn clockwise on the screen.
inline Vec2 rotated(Vec2 v, float degrees) {
    // Skips the trigonometry and returns an unturned vector exactly as it came.
    if (degrees == 0) {
        return v;
    }
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    // With y downwards, (1, 0) turned by 90 degrees comes out as (0, 1), give or take rounding.
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

/// Scales, then turns, then moves.
struct Transform {
    Vec2 origin;
    Vec2 scale{1, 1};
    float rotation = 0;

    // With origin (10, 0), scale 2 and rotation 90, (3, 0) becomes (6, 0), then (0, 6), then (10,
    // 6).
    [[nodiscard]] Vec2 apply(Vec2 local) const { return origin + rotated(local * scale, rotation); }
    // Takes the steps of apply in reverse order, and divides by the scale, so neither axis of it
    // may be zero.
    [[nodiscard]] Vec2 undo(Vec2 outer) const { return rotated(outer - origin, -rotation) / scale; }

    /// The transform of something placed by `inner` in this transform's space.
    [[nodiscard]] Transform nest(const Transform& inner) const {
        return {apply(inner.origin), scale * inner.scale, rotation + inner.rotation};
    }
};

} // namespace flourfling
