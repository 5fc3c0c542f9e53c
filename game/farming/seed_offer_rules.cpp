/*
 * Decides which items a bed's seed picker lists: the bed's kind becomes an offer, and each item
 * record, cut down to its traits, is tested against that offer.
 */
#include "game/farming/seed_offer_rules.hpp"

#include "game/state/item_data.hpp"

namespace orvik {

SeedOffer seed_offer_of_bed(BedKind kind) {
    using Seed = ItemData::SEED_TYPE;
    switch (kind) {
    case BedKind::normal: return {.seed_type = Seed::normal};
    case BedKind::greenhouse: return {.seed_type = Seed::greenhouse};
    case BedKind::tree: return {.seed_type = Seed::tree};
    case BedKind::event_rybny: return {.seed_type = Seed::event_rybny};
    // The type fields keep their defaults here, and the picker's test does not read them once
    // `suszarnia` is set.
    case BedKind::suszarnia: return {.suszarnia = true};
    }
    // A value outside the enumerators falls back to the default offer, normal seeds.
    return {};
}

SeedTraits seed_traits_of(const ItemData& item) {
    return {.type = item.type, .seed_type = item.seed_type, .dries = item.mozna_suszyc};
}

bool offered_in_seed_picker(const SeedTraits& item, const SeedOffer& offer) {
    if (offer.suszarnia) return item.dries;
    return item.type == offer.item_type && item.seed_type == offer.seed_type;
}

bool offered_in_seed_picker(const ItemData& item, const SeedOffer& offer) {
    return offered_in_seed_picker(seed_traits_of(item), offer);
}

}  // namespace orvik
