#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math.hpp"

namespace orvik {

// The rules of the fishing minigame, as plain numbers: which fish a cast draws, whether a fish
// is in the net, how a finger pulls it and how it swims. Directions are in degrees, counted
// anticlockwise from the right as the player sees it (y grows downward on screen).

// A cast rolls a whole number in this range, both ends included.
inline constexpr int64_t fishing_roll_min = 0;
inline constexpr int64_t fishing_roll_max = 100;
// The fish of a spot, from the commonest (0) to the rarest (4). Fish 0 takes no power-up;
// fish k (1 to 4) is slowed by power-up k.
inline constexpr size_t fishing_fish_count = 5;

// The fish a roll draws: 0–39 fish 0, 40–59 fish 1, 60–79 fish 2, 80–95 fish 3, 96–100 fish 4.
// A roll outside the range counts as its nearest end.
size_t fish_for_roll(int64_t roll);

// The net is the circle of this radius around the fish's origin.
inline constexpr double catch_radius = 100.0;
// A fish on the circle's edge is in the net.
bool inside_catch_circle(Vec2 fish);

// One behaviour tick of the countdown: it loses one, and the run ends once it is at 1 or below.
struct CountdownTick {
    double left = 0.0;
    bool run_ends = false;
};
CountdownTick countdown_tick(double countdown);

// The directions a new burst may take from where the fish is: to the left of x = 50 it heads
// left (90..270), to the right it heads right (−90..89), exactly at 50 anywhere (0..360).
struct DirectionRange {
    double from = 0.0;
    double to = 0.0;
};
DirectionRange burst_directions(double fish_x);

// How far the fish moves when the held pointer goes from `from` to `to`: a tenth of the
// pointer's travel, scaled axis by axis by the fish's weight. A weight of (0, 0) holds it still.
Vec2 drag_step(Vec2 from, Vec2 to, Vec2 weight);

// One frame of swimming at `speed` units per frame in `direction`.
Vec2 swim_step(double direction, double speed);
// The fish's picture faces left; it is mirrored while the fish heads right of the vertical,
// that is outside 90..270.
bool swims_right(double direction);

}  // namespace orvik
