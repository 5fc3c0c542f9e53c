#include "game/menus/menus_classes.hpp"

#include "game/menus/craft_menu.hpp"
#include "game/menus/craft_menu_item.hpp"
#include "game/menus/craft_menu_select_tool.hpp"
#include "game/menus/crafting_button.hpp"

namespace orvik {

void register_menus_classes(ClassRegistry& registry) {
    CraftMenu::register_class(registry);
    CraftMenuItem::register_class(registry);
    CraftMenuSelectTool::register_class(registry);
    CraftingButton::register_class(registry);
}

}  // namespace orvik
