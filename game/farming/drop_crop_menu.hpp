#pragma once

#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

class ClassRegistry;
class DropItemManager;
class ItemData;

// The harvest menu: one per play screen, found by its group. Opening it draws the harvest from a
// plant's drop table and grants it at once; the tiles only show what came, and closing the menu
// changes nothing.
class DropCropMenu : public TileGridMenu {
public:
    static constexpr const char* group = "drop_crop_menu";

    // Joins its group itself.
    DropCropMenu();
    std::string_view class_name() const override { return "DropCropMenu"; }
    static void register_class(ClassRegistry& registry);

    // One tile per item drawn, in the order each item first comes, showing how many units came.
    // An entry whose item has no record is logged and gives nothing.
    void show_menu(DropItemManager& drops);
    // The tiles show amounts only: a tap chooses nothing.
    void _selected_tool(ItemData& /*item*/) override {}
};

}  // namespace orvik
