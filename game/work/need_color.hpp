#pragma once

#include "engine/math.hpp"

namespace orvik {

// The colour of an amount the player must give: pure green while the player holds enough,
// pure red while not.
inline constexpr Color enough_color{0.0, 1.0, 0.0, 1.0};
inline constexpr Color short_color{1.0, 0.0, 0.0, 1.0};

constexpr Color need_color(bool enough) { return enough ? enough_color : short_color; }

}  // namespace orvik
