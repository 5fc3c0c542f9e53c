#include "game/farming/seed_offer_rules.hpp"

#include "game/state/item_data.hpp"

namespace orvik {

bool offered_in_seed_picker(const ItemData& item, const SeedOffer& offer) {
    if (offer.suszarnia) return item.mozna_suszyc;
    return item.type == offer.item_type && item.seed_type == offer.seed_type;
}

}  // namespace orvik
