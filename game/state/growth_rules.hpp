#pragma once

#include <cstdint>
#include <optional>

namespace orvik {

// A plant grows by ticks of the plant store: each adds its speed to the share grown so far, and
// the plant is ripe once the share reaches 1.
double grown_after_tick(double grown, double speed);
bool is_ripe(double grown);

// The ticks from planting to ripe, added up tick by tick as the store does, so a speed of
// 0.0125 takes 81 ticks, not 80. None for a plant that does not grow, or that would take more
// than ten million ticks.
std::optional<int64_t> ticks_to_ripen(double speed);
// The same from a plant grown `grown` so far; 0 for one that is ripe.
std::optional<int64_t> ticks_left_to_ripen(double grown, double speed);

}  // namespace orvik
