#pragma once

namespace orvik {

class ItemData;

// A menu node that shows items as selection tiles and hears which one the player pressed. The
// crafting, drop and garden menus implement it; a tile calls it on the menu that made it.
class ToolSelectionMenu {
public:
    virtual void _selected_tool(ItemData& item) = 0;

protected:
    ~ToolSelectionMenu() = default;
};

}  // namespace orvik
