#pragma once

#include "game/state/item_data.hpp"

namespace orvik {

// What a garden bed asks its seed picker for: items of one type and seed type, or, for a
// dryer, everything that can be dried whatever its type.
struct SeedOffer {
    ItemData::ITEM_TYPE item_type = ItemData::ITEM_TYPE::seeds;
    ItemData::SEED_TYPE seed_type = ItemData::SEED_TYPE::normal;
    bool suszarnia = false;
};

// Whether the picker lists the record. Its count does not matter: an item the player has none
// of is listed too, and choosing it does nothing.
bool offered_in_seed_picker(const ItemData& item, const SeedOffer& offer);

}  // namespace orvik
