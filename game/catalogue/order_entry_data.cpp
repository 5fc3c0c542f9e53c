#include "game/catalogue/order_entry_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

// The needs and rewards of missions and notice-board orders share this base.
void OrderEntryData::register_class(ClassRegistry& registry) {
    registry.add<OrderEntryData>("OrderEntryData", "KestData", false)
        .setting("type", SettingType::enumeration({"Need", "Reward"}), &OrderEntryData::type)
        .setting("id", &OrderEntryData::id)
        .setting("count", &OrderEntryData::count);
}

}  // namespace orvik
