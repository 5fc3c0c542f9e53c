#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"
#include "game/checks/world_conversions.hpp"

namespace orvik {

// A player who has spent every coin and worn out every tool must still be able to get going:
// from energy alone (it comes back with time), what the world's free sources give and every way
// of turning items into items, each tool that work needs and wears out (one of `wearing`), and
// the coins, must be won back. Shop packs (real money) and the stock of a new slot do not count.
// One fault per tool or for the coins that cannot be, at the first place that asks for it.
std::vector<ContentError> dead_ends(const std::vector<Conversion>& conversions, const std::set<std::string>& wearing);

}  // namespace orvik
