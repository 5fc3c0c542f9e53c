/*
 * Fills a tile grid with the tools that share the given tool's type and hands the tapped one to
 * the crafting menu. Without a menu, a tap only closes the panel.
 */
#include "game/crafting/craft_menu_select_tool.hpp"

#include "engine/class_registry.hpp"
#include "game/crafting/craft_menu.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"

namespace orvik {

CraftMenuSelectTool::CraftMenuSelectTool() : TileGridMenu("CraftMenuSelectTool") {}

void CraftMenuSelectTool::register_class(ClassRegistry& registry) {
    registry.add<CraftMenuSelectTool>("CraftMenuSelectTool", "TileGridMenu");
}

void CraftMenuSelectTool::set_craft_menu(CraftMenu& menu) { menu_ = menu.ref<CraftMenu>(); }

void CraftMenuSelectTool::show_items(const ItemData& tool) {
    // Tiles from the last opening go first, or they would stay beside the new ones.
    _clear_tiles();
    show();
    if (const ItemDataContainer* store = ItemDataContainer::of(*this)) {
        for (ItemData* record : store->get_item_by_tool_type(tool.tool_type)) {
            if (CraftMenuSelectToolItem* tile = _add_tile()) tile->set_item_data(*record);
        }
    }
    // Placing the tiles waits until all of them have been added.
    _arrange_tiles();
}

void CraftMenuSelectTool::_selected_tool(ItemData& item) {
    if (CraftMenu* menu = menu_.get()) menu->choosen_item(item);
    _on_CloseButton_pressed();
}

}  // namespace orvik
