/*
 * Registers the recipe list type, with id as its one own setting.
 */
#include "game/crafting/craft_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void CraftData::register_class(ClassRegistry& registry) {
    registry.add<CraftData>("CraftData", "KestData").setting("id", &CraftData::id);
}

}  // namespace orvik
