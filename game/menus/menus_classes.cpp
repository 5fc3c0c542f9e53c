#include "game/menus/menus_classes.hpp"

#include "game/menus/drop_item_menu.hpp"
#include "game/menus/get_drop.hpp"
#include "game/menus/surprise_button.hpp"

namespace orvik {

void register_menus_classes(ClassRegistry& registry) {
    DropItemMenu::register_class(registry);
    GetDrop::register_class(registry);
    SurpriseButton::register_class(registry);
}

}  // namespace orvik
