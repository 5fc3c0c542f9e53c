/*
 * Binds each field of a recipe to a setting of the same name, so that a recipe is plain data which
 * the crafting menu reads when it builds a row.
 */
#include "game/crafting/craft_item_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void CraftItemData::register_class(ClassRegistry& registry) {
    // A setting that is left out leaves its field at the initial value from the class, such as 1
    // for need_count and 0 for bonus.
    registry.add<CraftItemData>("CraftItemData", "KestData")
        .setting("tool_id", &CraftItemData::tool_id)
        .setting("tool_count", &CraftItemData::tool_count)
        .setting("max_progress", &CraftItemData::max_progress)
        .setting("need_id", &CraftItemData::need_id)
        .setting("need_count", &CraftItemData::need_count)
        .setting("need_no_cost", &CraftItemData::need_no_cost)
        .setting("need_id_2", &CraftItemData::need_id_2)
        .setting("need_count_2", &CraftItemData::need_count_2)
        .setting("received_id", &CraftItemData::received_id)
        .setting("received_count", &CraftItemData::received_count)
        .setting("received_limit", &CraftItemData::received_limit)
        .setting("bonus", &CraftItemData::bonus)
        .setting("tool_upgrade", &CraftItemData::tool_upgrade)
        .setting("is_tutorial", &CraftItemData::is_tutorial);
}

}  // namespace orvik
