/*
 * Runs a pricing pass over the records below the manager, on a direct call or from _process once
 * `update` is set.
 */
#include "game/catalogue/economy_manager.hpp"

#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/catalogue/economy_item_data.hpp"

namespace orvik {

void EconomyManager::register_class(ClassRegistry& registry) {
    registry.add<EconomyManager>("EconomyManager", "Node")
        .setting("price_tier_percent", &EconomyManager::price_tier_percent)
        .setting("update", &EconomyManager::update)
        .method("update_all_items", &EconomyManager::update_all_items);
}

void EconomyManager::update_all_items() {
    EconomyItemData::Records records;
    collect_records(*this, records);
    std::vector<std::string> missing;
    // A record sees the new tiers of records before it in the order and the old ones of those
    // after it.
    for (const auto& [id, record] : records) record->update_price_tier(records, price_tier_percent, &missing);
    for (const std::string& id : missing) {
        log::node_line(*this, "no price record for resource \"" + id + "\"; counted as 0");
    }
}

void EconomyManager::_process(double) {
    if (!update) return;
    // Cleared first, so setting the switch gives one pass and not one per frame.
    update = false;
    update_all_items();
}

}  // namespace orvik
