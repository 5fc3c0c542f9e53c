/*
 * Passes one registry to each catalogue class in turn, so that the single call here covers the
 * whole group; a class left out of the list is not registered by it.
 */
#include "game/catalogue/catalogue_classes.hpp"

#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/economy_item_resource_data.hpp"
#include "game/catalogue/economy_manager.hpp"
#include "game/catalogue/kest_data.hpp"
#include "game/catalogue/kest_object.hpp"
#include "game/catalogue/order_entry_data.hpp"

namespace orvik {

void register_catalogue_classes(ClassRegistry& registry) {
    // The drop classes name KestData as their base when they register.
    KestData::register_class(registry);
    KestObject::register_class(registry);
    EconomyItemData::register_class(registry);
    EconomyItemResourceData::register_class(registry);
    EconomyManager::register_class(registry);
    DropItemManager::register_class(registry);
    DropItemData::register_class(registry);
    OrderEntryData::register_class(registry);
}

}  // namespace orvik
