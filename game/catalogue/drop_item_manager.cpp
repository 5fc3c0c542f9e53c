/*
 * Draws rewards from a bag of weighted entry references that outlives the call, then puts the
 * guaranteed units in front. get_items seeds the generator, picks the number of draws and uses up
 * one bag copy per draw. What is left carries over, so the same seed repeats a reward only from
 * the same bag.
 */
#include "game/catalogue/drop_item_manager.hpp"

#include "engine/class_registry.hpp"
#include "game/catalogue/drop_item_data.hpp"

namespace orvik {

void DropItemManager::register_class(ClassRegistry& registry) {
    registry.add<DropItemManager>("DropItemManager", "KestData")
        .setting("id", &DropItemManager::id)
        .setting("get_min_count", &DropItemManager::get_min_count)
        .setting("get_max_count", &DropItemManager::get_max_count);
}

DropItemManager::Entries DropItemManager::get_items(const Node* asking) {
    if (fixed_seed_) {
        rng_.seed(*fixed_seed_);
    } else if (asking) {
        rng_.randomize(*asking);
    } else {
        // From the tree's seeds, so that a seeded run (a replayed session) harvests the same;
        // a table of the catalogue, outside the tree, draws from the clock.
        rng_.randomize(*this);
    }
    const int64_t draws = rng_.randi_range(get_min_count, get_max_count);

    Entries result;
    for (int64_t i = 0; i < draws; ++i) {
        // May refill in the middle of a call: with weights 2 and 1 the bag holds 3 copies, so a
        // fourth draw starts a new fill.
        _create_table();
        // Still empty after a fill means no entry qualifies, and further draws could not change
        // that.
        if (table_.empty()) break;
        const size_t position = rng_.pick_index(table_.size());
        // A copy of an entry freed since the fill is used up like a capped one.
        if (DropItemData* entry = table_[position].get()) {
            // The cap covers this call's random draws only. A capped entry still loses its copy,
            // so the reward can hold fewer units than draws.
            if (_object_counter(*entry, result) < entry->max_count) result.push_back(table_[position]);
        }
        table_.erase(table_.begin() + static_cast<std::ptrdiff_t>(position));
    }

    for (const auto& child : children()) {
        auto* entry = dynamic_cast<DropItemData*>(child.get());
        if (!entry || entry->always_count() <= 0) continue;
        // Inserting at the front reverses the entries: A with 2 units and then B with 1 gives B,
        // A, A before the draws.
        result.insert(result.begin(), static_cast<size_t>(entry->always_count()), entry->ref<DropItemData>());
    }
    return result;
}

DropItemData* DropItemManager::get_first_item_data() const {
    for (const auto& child : children()) {
        if (auto* entry = dynamic_cast<DropItemData*>(child.get())) return entry;
    }
    return nullptr;
}

void DropItemManager::_create_table() {
    if (!table_.empty()) return;
    for (const auto& child : children()) {
        auto* entry = dynamic_cast<DropItemData*>(child.get());
        // Guaranteed entries stay out of the bag, so max_count never limits them.
        if (!entry || entry->always_count() > 0 || entry->chance_count() <= 0) continue;
        table_.insert(table_.end(), static_cast<size_t>(entry->chance_count()), entry->ref<DropItemData>());
    }
}

int64_t DropItemManager::_object_counter(const DropItemData& entry, const Entries& list) {
    int64_t count = 0;
    for (const NodeRef<DropItemData>& item : list) {
        // Compares entries by address, so two entries with the same item id are capped separately.
        if (item.get() == &entry) ++count;
    }
    return count;
}

}  // namespace orvik
