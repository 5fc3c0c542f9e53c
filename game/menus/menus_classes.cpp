#include "game/menus/menus_classes.hpp"

#include "game/menus/backpack.hpp"
#include "game/menus/backpack_item.hpp"
#include "game/menus/use_food_menu.hpp"

namespace orvik {

void register_menus_classes(ClassRegistry& registry) {
    Backpack::register_class(registry);
    BackpackItem::register_class(registry);
    UseFoodMenu::register_class(registry);
}

}  // namespace orvik
