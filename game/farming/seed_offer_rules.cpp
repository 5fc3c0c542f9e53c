#include "game/farming/seed_offer_rules.hpp"

#include "game/state/item_data.hpp"

namespace orvik {

SeedOffer seed_offer_of_bed(BedKind kind) {
    if (kind == BedKind::suszarnia) return {.suszarnia = true};
    return {.seed_type = static_cast<int>(kind)};
}

bool offered_in_seed_picker(const ItemData& item, const SeedOffer& offer) {
    if (offer.suszarnia) return item.mozna_suszyc;
    return static_cast<int>(item.type) == offer.item_type && static_cast<int>(item.seed_type) == offer.seed_type;
}

}  // namespace orvik
