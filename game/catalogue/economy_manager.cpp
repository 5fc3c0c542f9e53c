#include "game/catalogue/economy_manager.hpp"

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "game/catalogue/economy_item_data.hpp"

namespace orvik {

namespace {

void collect(const Node& node, EconomyItemData::Records& records) {
    for (const auto& child : node.children()) {
        if (auto* record = dynamic_cast<EconomyItemData*>(child.get())) records.set(record->id(), record);
        collect(*child, records);
    }
}

}  // namespace

void EconomyManager::update_all_items() {
    EconomyItemData::Records records;
    collect(*this, records);
    std::vector<std::string> missing;
    for (const auto& [id, record] : records) record->update_price_tier(records, price_tier_percent_, &missing);
    for (const std::string& id : missing) {
        log::line("EconomyManager: no price record for resource \"" + id + "\"; counted as 0");
    }
}

void EconomyManager::_process(double) {
    if (!update_) return;
    update_ = false;
    update_all_items();
}

}  // namespace orvik
