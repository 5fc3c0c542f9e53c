/*
 * Makes the ingredient record known to the class registry, with its item id and its amount as
 * settings.
 */
#include "game/catalogue/economy_item_resource_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void EconomyItemResourceData::register_class(ClassRegistry& registry) {
    registry.add<EconomyItemResourceData>("EconomyItemResourceData", "KestData")
        .setting("id", &EconomyItemResourceData::id)
        .setting("count", &EconomyItemResourceData::count);
}

}  // namespace orvik
