#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_of.hpp"
#include "game/widgets/tool_selection_menu.hpp"

namespace orvik {

class ClassRegistry;
class CraftMenuSelectToolItem;
class ItemData;

// Takes every child out of `container` at once and frees them at the end of the frame (at once
// outside a tree), since the press that asked for it may be running in one of them. Menus that
// rebuild what they list use it for their tiles and rows.
void release_children(Node& container);

// A modal menu that lists items as selection tiles in a centred grid inside its `Container`,
// `padding` apart and `count_in_row` to a row. Its close button is connected to
// _on_CloseButton_pressed in the menu's scene. The seed picker, the harvest menu, the drop reward
// menu and the crafting menu's tool chooser are its kinds.
class TileGridMenu : public Node2D, public ToolSelectionMenu {
public:
    // One item of a drawn reward: its record and how many units of it came.
    struct DrawnAmount {
        NodeRef<ItemData> record;
        int64_t units = 0;
    };

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    Vec2 padding{100.0, 100.0};
    // At least 1: a smaller value is logged and taken as 1.
    int count_in_row() const { return count_in_row_; }
    void set_count_in_row(int count);
    std::string tile_scene = "scenes/components/select_tool_item.json";

    // Hides the menu and lets its tiles go; nothing is chosen. A menu that grants on closing
    // does so here.
    virtual void _on_CloseButton_pressed();

    // The tiles shown now, in the order they were made.
    std::vector<CraftMenuSelectToolItem*> tiles() const;

protected:
    explicit TileGridMenu(std::string name) : Node2D(std::move(name)) {}

    // Lets the tiles go (release_children).
    void _clear_tiles();
    // A new tile at the end of the grid with this menu as its parent; null, logged once, when
    // `tile_scene` does not build a tile or the menu has no Container.
    CraftMenuSelectToolItem* _add_tile();
    // Lays the tiles out: in rows from the top left, the grid centred on the Container.
    void _arrange_tiles();

    // A drawn reward, one item id per unit, grouped by item in the order each id first comes.
    // An id without an item record is logged with `consequence` and left out.
    std::vector<DrawnAmount> _drawn_amounts(std::span<const std::string_view> ids, std::string_view consequence) const;
    // Rebuilds the grid with one tile per amount, showing the record's picture and its units
    // times `multiplier`. The tiles hold records of their own, so they show the amount won and
    // not the player's stock.
    void _show_amounts(std::span<const DrawnAmount> amounts, int64_t multiplier = 1);

private:
    Node2D* _container();

    int count_in_row_ = 5;
    NodeRef<Node2D> container_;
    SceneOf<CraftMenuSelectToolItem> tile_instancer_{"tile_scene", "CraftMenuSelectToolItem"};
};

}  // namespace orvik
