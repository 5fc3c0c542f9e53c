/*
 * Hands the tiers of the economy records to the item records of the same id, and reports the goods
 * that found none. Null entries are skipped and not reported.
 */
#include "game/catalogue/item_tiers.hpp"

#include "game/state/item_data.hpp"

namespace orvik {

std::vector<std::string> derive_item_tiers(const EconomyItemData::Records& economy, std::span<ItemData* const> items) {
    std::vector<std::string> unpriced;
    for (ItemData* item : items) {
        if (!item) continue;
        if (const EconomyItemData* price = economy.find(item->id())) {
            item->price_tier = price->price_tier;
        } else if (item->type != ItemData::ITEM_TYPE::none) {
            unpriced.push_back(item->id());
        }
    }
    return unpriced;
}

}  // namespace orvik
