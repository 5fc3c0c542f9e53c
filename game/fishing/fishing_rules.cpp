#include "game/fishing/fishing_rules.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace orvik {

size_t fish_for_roll(int64_t roll) {
    // The upper end of each band but the last, which takes everything above.
    constexpr int64_t band_ends[] = {40, 60, 80, 96};
    const int64_t r = std::clamp(roll, fishing_roll_min, fishing_roll_max);
    size_t fish = 0;
    while (fish < std::size(band_ends) && r >= band_ends[fish]) ++fish;
    return fish;
}

bool inside_catch_circle(Vec2 fish) {
    // Squared lengths compare exactly at the edge, where a square root could round either way.
    return fish.x * fish.x + fish.y * fish.y <= catch_radius * catch_radius;
}

CountdownTick countdown_tick(double countdown) {
    const double left = countdown - 1.0;
    // A countdown that is no number ends the run at once rather than never.
    return {.left = left, .run_ends = !(left > 1.0)};
}

DirectionRange burst_directions(double fish_x) {
    constexpr double turn_x = 50.0;
    if (fish_x < turn_x) return {90.0, 270.0};
    if (fish_x > turn_x) return {-90.0, 89.0};
    return {0.0, 360.0};
}

Vec2 drag_step(Vec2 from, Vec2 to, Vec2 weight) {
    const Vec2 travel = to - from;
    return {travel.x / 10.0 * weight.x, travel.y / 10.0 * weight.y};
}

Vec2 swim_step(double direction, double speed) {
    const double radians = direction * std::numbers::pi / 180.0;
    return {std::cos(radians) * speed, -std::sin(radians) * speed};
}

bool swims_right(double direction) { return direction < 90.0 || direction > 270.0; }

}  // namespace orvik
