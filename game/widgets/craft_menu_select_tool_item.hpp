#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/widgets/tool_selection_menu.hpp"

namespace orvik {

class ClassRegistry;
class ItemData;

// One tile of a menu's grid: the item's image, its count on a frame and the press area that
// picks it. Parts, by name: `SelectButton` (connected to _on_SelectButton_pressed in the
// tile's scene), `Image`, `Frame/Label` and, for a menu that says more of an item, `Detail`
// under the tile. The count is written once, when the record is given: a tile shows the amount
// as it was when the menu opened.
class CraftMenuSelectToolItem : public Node2D {
public:
    CraftMenuSelectToolItem();
    ~CraftMenuSelectToolItem() override;
    std::string_view class_name() const override { return "CraftMenuSelectToolItem"; }
    static void register_class(ClassRegistry& registry);

    // A record that lives elsewhere (the item store's own); the tile keeps a weak handle.
    void set_item_data(ItemData& record);
    // A record made only to be shown (an image and an amount); the tile owns it.
    void set_item_data(std::unique_ptr<ItemData> shown_only);
    ItemData* item_data() const { return item_data_.get(); }
    // A line under the tile (the seed picker's time to ripen); a tile scene without `Detail`
    // shows none.
    void set_detail(std::string text);

    // A record that is in no store and no tree, carrying only an image and a count.
    static std::unique_ptr<ItemData> display_record(std::string texture, int64_t count);

    template <class Menu>
    requires(std::is_base_of_v<Node, Menu>&& std::is_base_of_v<ToolSelectionMenu, Menu>) void set_menu_parent(
        Menu& menu) {
        menu_node_ = menu.template ref<Node>();
        menu_ = &menu;
    }
    ToolSelectionMenu* menu_parent() const { return menu_node_ ? menu_ : nullptr; }

    // Hands the record to the menu; without either of them a press does nothing.
    void _on_SelectButton_pressed();

private:
    void _show(const ItemData& record);

    std::unique_ptr<ItemData> owned_;
    NodeRef<ItemData> item_data_;
    NodeRef<Node> menu_node_;
    ToolSelectionMenu* menu_ = nullptr;  // the same node as menu_node_, valid while that is set
};

}  // namespace orvik
