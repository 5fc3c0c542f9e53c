/*
 * Registers a drop entry's settings, caps its two counts and links the entry to its item record.
 * The counts are registered through their setters, so values from a scene pass the cap as well,
 * while id and max_count are written straight to their members.
 */
#include "game/catalogue/drop_item_data.hpp"

#include <string>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {

namespace {

// Caps from above only: 25000 becomes 10000 with a log line, while zero and negative counts pass
// through unchanged.
int limited(const DropItemData& record, std::string_view setting, int count) {
    if (count <= DropItemData::max_copies) return count;
    log::node_line(record, std::string(setting) + " " + std::to_string(count) + " is above the limit of " +
                               std::to_string(DropItemData::max_copies) + "; the limit is used");
    return DropItemData::max_copies;
}

}  // namespace

void DropItemData::register_class(ClassRegistry& registry) {
    registry.add<DropItemData>("DropItemData", "KestData")
        .setting("id", &DropItemData::id)
        .setting("chance_count", &DropItemData::chance_count, &DropItemData::set_chance_count)
        .setting("max_count", &DropItemData::max_count)
        .setting("always_count", &DropItemData::always_count, &DropItemData::set_always_count);
}

void DropItemData::set_chance_count(int count) { chance_count_ = limited(*this, "chance_count", count); }

void DropItemData::set_always_count(int count) { always_count_ = limited(*this, "always_count", count); }

void DropItemData::_ready() {
    const ItemDataContainer* items = ItemDataContainer::of(*this);
    ItemData* record = items ? items->get_item_data(id) : nullptr;
    // Looked up once, so changing id afterwards does not move the handle. Without a container or a
    // matching record it is null.
    item_data_handle_ = record ? record->ref<ItemData>() : NodeRef<ItemData>();
}

}  // namespace orvik
