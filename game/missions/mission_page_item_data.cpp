/*
 * Registers a mission's need or reward entry; a scene that leaves out sell_tier keeps -1, so
 * `count` is paid.
 */
#include "game/missions/mission_page_item_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void MissionPageItemData::register_class(ClassRegistry& registry) {
    registry.add<MissionPageItemData>("MissionPageItemData", "OrderEntryData")
        .setting("sell_tier", &MissionPageItemData::sell_tier);
}

}  // namespace orvik
