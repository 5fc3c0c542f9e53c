#pragma once

#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/widgets/tool_selection_menu.hpp"

namespace orvik {

class ClassRegistry;
class CraftMenuSelectToolItem;

// A modal menu that lists items as selection tiles in a centred grid inside its `Container`,
// `padding` apart and `count_in_row` to a row. Its close button is connected to
// _on_CloseButton_pressed in the menu's scene. The seed picker and the harvest menu are its kinds.
class TileGridMenu : public Node2D, public ToolSelectionMenu {
public:
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    Vec2 padding{100.0, 100.0};
    // At least 1: a smaller value is logged and taken as 1.
    int count_in_row() const { return count_in_row_; }
    void set_count_in_row(int count);
    std::string tile_scene = "scenes/components/select_tool_item.json";

    // Hides the menu and lets its tiles go; nothing is chosen.
    void _on_CloseButton_pressed();

    // The tiles shown now, in the order they were made.
    std::vector<CraftMenuSelectToolItem*> tiles() const;

protected:
    explicit TileGridMenu(std::string name) : Node2D(std::move(name)) {}

    // Takes the tiles out of the grid at once and frees them at the end of the frame, since the
    // press that asked for it may be running in one of them.
    void _clear_tiles();
    // A new tile at the end of the grid with this menu as its parent; null, logged once, when
    // `tile_scene` does not build a tile or the menu has no Container.
    CraftMenuSelectToolItem* _add_tile();
    // Lays the tiles out: in rows from the top left, the grid centred on the Container.
    void _arrange_tiles();

private:
    Node2D* _container();

    int count_in_row_ = 5;
    NodeRef<Node2D> container_;
    bool tile_fault_logged_ = false;
};

}  // namespace orvik
