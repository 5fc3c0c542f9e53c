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

// The kinds of garden bed. The first four take seeds of the item records' seed type of the same
// name; a dryer takes every item that can be dried.
enum class BedKind { normal, greenhouse, tree, event_rybny, suszarnia };

// What a bed of that kind asks its seed picker for.
SeedOffer seed_offer_of_bed(BedKind kind);

// What a seed picker reads of an item record.
struct SeedTraits {
    ItemData::ITEM_TYPE type = ItemData::ITEM_TYPE::none;
    ItemData::SEED_TYPE seed_type = ItemData::SEED_TYPE::normal;
    bool dries = false;  // the record's `mozna_suszyc`
};
SeedTraits seed_traits_of(const ItemData& item);

// Whether the picker lists the record. Its count does not matter: an item the player has none
// of is listed too, and choosing it does nothing.
bool offered_in_seed_picker(const SeedTraits& item, const SeedOffer& offer);
bool offered_in_seed_picker(const ItemData& item, const SeedOffer& offer);

}  // namespace orvik
