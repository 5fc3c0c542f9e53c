#pragma once

#include "engine/node_ref.hpp"
#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

class ClassRegistry;
class CraftMenu;
class ItemData;

// The crafting menu's tool chooser, a modal panel over the menu: one tile for every tool of
// the kind of the row's tool, owned or not, in the item store's order, each with the player's
// count when it opened. A tap hands the tool to the menu and closes the chooser.
class CraftMenuSelectTool : public TileGridMenu {
public:
    CraftMenuSelectTool();
    std::string_view class_name() const override { return "CraftMenuSelectTool"; }
    static void register_class(ClassRegistry& registry);

    void set_craft_menu(CraftMenu& menu);

    void show_items(const ItemData& tool);
    // A tool the player does not own is taken too: the row then waits until the player has one.
    void _selected_tool(ItemData& item) override;

private:
    NodeRef<CraftMenu> menu_;
};

}  // namespace orvik
