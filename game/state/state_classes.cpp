/*
 * Registers the game-state classes in one call by running each class's own registration on the
 * same registry. A new state class that scenes may name needs its line here.
 */
#include "game/state/state_classes.hpp"

#include "engine/class_registry.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/leaderboard_node.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/state/slot_store.hpp"
#include "game/state/stage_data.hpp"
#include "game/state/use_item_data.hpp"

namespace orvik {

void register_state_classes(ClassRegistry& registry) {
    Manager::register_class(registry);
    ItemData::register_class(registry);
    // UseItemData and StageData name SlotStore as their base class, so it is registered ahead of
    // them.
    SlotStore::register_class(registry);
    ItemDataContainer::register_class(registry);
    LeaderboardNode::register_class(registry);
    UseItemData::register_class(registry);
    StageData::register_class(registry);
    ManagerRoslin::register_class(registry);
    DaneRosliny::register_class(registry);
}

}  // namespace orvik
