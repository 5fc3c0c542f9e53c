#pragma once

#include <vector>

#include "engine/scene_loader.hpp"
#include "game/checks/world_conversions.hpp"

namespace orvik {

// Items the world asks of the player and never hands out: one fault per item that some
// conversion takes and none gives (energy comes back by itself), at the first place that asks
// for it, sorted by item id.
std::vector<ContentError> unsourced_items(const std::vector<Conversion>& conversions);

}  // namespace orvik
