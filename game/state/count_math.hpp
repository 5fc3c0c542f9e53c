#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/variant.hpp"

namespace orvik::count_math {

// Counts and durabilities live within ±10^15: far above any count a player reaches, below 2^53
// so that the reader's reals hold every count exactly, and far inside int64_t for any sum.
inline constexpr int64_t limit = 1'000'000'000'000'000;

constexpr int64_t clamped(int64_t value) { return std::clamp(value, -limit, limit); }

// A count read from a file: reals truncate, NaN and non-numbers give 0, and the magnitude is capped.
inline int64_t from_value(const Variant& value) { return clamped(value.as_int(0)); }

// A real worked out from counts (an energy cost, an upgraded maximum), made a count the same way.
inline int64_t from_real(double value) { return clamped(truncate_to_int(value)); }

// The arithmetic of counts saturates at the limit instead of wrapping.
constexpr int64_t sum(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? limit : -limit;
    return clamped(result);
}

constexpr int64_t difference(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? limit : -limit;
    return clamped(result);
}

constexpr int64_t product(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) return (a < 0) == (b < 0) ? limit : -limit;
    return clamped(result);
}

}  // namespace orvik::count_math
