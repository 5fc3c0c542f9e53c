#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/catalogue/economy_item_data.hpp"

namespace orvik {

class ItemData;

// The item records' price tiers are their economy records' tiers: designers price an item once,
// in the economy, and every tier-priced reward, counter and pack reads the same values. Records
// without an economy record keep their tiers. Returns the ids of those among them that are goods
// (any type but none; the untyped records are the game's counters and switches), in the order given.
std::vector<std::string> derive_item_tiers(const EconomyItemData::Records& economy, std::span<ItemData* const> items);

}  // namespace orvik
