/*
 * Derives an item's price tiers from its own base price and the tier 0 of its ingredients. Each
 * record is rewritten in place, so the order of updates matters: an ingredient has to be updated
 * before the items made from it, or they are priced from its old tier 0.
 */
#include "game/catalogue/economy_item_data.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "game/catalogue/economy_item_resource_data.hpp"

namespace orvik {

void EconomyItemData::register_class(ClassRegistry& registry) {
    registry.add<EconomyItemData>("EconomyItemData", "KestData")
        .setting("id", &EconomyItemData::id)
        .setting("price_base", &EconomyItemData::price_base)
        .setting("price_tier", &EconomyItemData::price_tier);
}

void EconomyItemData::update_price_tier(const Records& records, double factor, std::vector<std::string>* missing) {
    double value = price_base + _get_price_from_resources(records, missing);
    for (double& tier : price_tier) {
        // Tier 0 gets the unscaled sum: with a sum of 10 and a factor of 1.5 the tiers run 10, 15,
        // 22.5, 33.75 and 50.625.
        tier = value;
        value *= factor;
    }
}

double EconomyItemData::_get_price_from_resources(const Records& records, std::vector<std::string>* missing) const {
    double value = 0.0;
    for (const auto& child : children()) {
        const auto* resource = dynamic_cast<const EconomyItemResourceData*>(child.get());
        if (!resource) continue;
        const EconomyItemData* record = records.find(resource->id);
        if (!record) {
            if (missing && std::find(missing->begin(), missing->end(), resource->id) == missing->end()) {
                missing->push_back(resource->id);
            }
            continue;
        }
        // A record without tiers is worth nothing yet.
        const double tier_0 = record->price_tier.empty() ? 0.0 : record->price_tier.front();
        value += tier_0 * resource->count;
    }
    return value;
}

}  // namespace orvik
