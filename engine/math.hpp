/*
 * Small value types for 2-D places and colours, with arithmetic done part by part. A point passes
 * through a Transform2D by being scaled, then turned, then shifted, and chaining transforms from
 * parent to child gives a place in outer coordinates.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace orvik {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
};

// Colour with alpha, each channel 0..1.
struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Position, rotation (radians) and scale of a 2-D node, composable parent to child.
struct Transform2D {
    Vec2 origin;
    double rotation = 0.0;
    Vec2 scale{1.0, 1.0};

    Vec2 apply(Vec2 local) const {
        const Vec2 s = local * scale;
        const double c = std::cos(rotation);
        const double n = std::sin(rotation);
        return {origin.x + s.x * c - s.y * n, origin.y + s.x * n + s.y * c};
    }
    // This transform is the parent's. Equals applying both in turn while the parent scales both
    // axes alike. Parent origin (10, 0), scale 2, no turn, child at (3, 0): origin (16, 0).
    Transform2D then(const Transform2D& child) const {
        return {apply(child.origin), rotation + child.rotation, scale * child.scale};
    }
};

}  // namespace orvik
