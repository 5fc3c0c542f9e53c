/*
 * Registers the backpack, its slots, the item's card and the eating panel, each through its own
 * register_class.
 */
#include "game/backpack/backpack_classes.hpp"

#include "game/backpack/backpack.hpp"
#include "game/backpack/backpack_item.hpp"
#include "game/backpack/item_info_card.hpp"
#include "game/backpack/use_food_menu.hpp"

namespace orvik {

void register_backpack_classes(ClassRegistry& registry) {
    Backpack::register_class(registry);
    BackpackItem::register_class(registry);
    ItemInfoCard::register_class(registry);
    UseFoodMenu::register_class(registry);
}

}  // namespace orvik
