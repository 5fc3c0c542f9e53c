/*
 * Registers the crafting classes with the class registry in a single call, by handing it to each
 * class's own register_class. A new crafting class that scene files should name needs its line
 * here too.
 */
#include "game/crafting/crafting_classes.hpp"

#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/craft_menu.hpp"
#include "game/crafting/craft_menu_item.hpp"
#include "game/crafting/craft_menu_select_tool.hpp"
#include "game/crafting/crafting_button.hpp"
#include "game/crafting/recipe_amounts.hpp"

namespace orvik {

void register_crafting_classes(ClassRegistry& registry) {
    CraftData::register_class(registry);
    CraftItemData::register_class(registry);
    CraftMenu::register_class(registry);
    CraftMenuItem::register_class(registry);
    CraftMenuSelectTool::register_class(registry);
    CraftingButton::register_class(registry);
    RecipeAmounts::register_class(registry);
}

}  // namespace orvik
