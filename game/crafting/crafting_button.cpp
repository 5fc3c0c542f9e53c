/*
 * Opens the crafting menu on the recipe list named by crafting_menu_name when the button is
 * pressed.
 */
#include "game/crafting/crafting_button.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/crafting/craft_menu.hpp"

namespace orvik {

CraftingButton::CraftingButton() : TextureButton("CraftingButton") {}

void CraftingButton::register_class(ClassRegistry& registry) {
    registry.add<CraftingButton>("CraftingButton", "TextureButton")
        .setting("crafting_menu_name", &CraftingButton::crafting_menu_name)
        .method("_on_CraftingButton_pressed", &CraftingButton::_on_CraftingButton_pressed);
}

void CraftingButton::_ready() {
    // The handler is connected in code, so a scene that also connects the press would run it
    // twice.
    pressed.connect(*this, [this] { _on_CraftingButton_pressed(); });
}

void CraftingButton::_on_CraftingButton_pressed() {
    if (!is_visible_in_tree()) return;
    CraftMenu* menu = CraftMenu::of(*this);
    // The log line names the group, since a menu outside that group is not found either.
    if (!menu) {
        log::node_line(*this, std::string("no crafting menu (group \"") + CraftMenu::group + "\")");
        return;
    }
    menu->show_craft(crafting_menu_name);
}

}  // namespace orvik
