#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_of.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

class BackpackItem;
class CanvasItem;
class ClassRegistry;
class ItemInfoCard;
class UseFoodMenu;

// The inventory screen of the play screen: the player's items one type at a time, on four
// pages chosen by tabs, as a grid of slots that follow the records live; a tapped slot opens the
// item's card, and on the foods page the eating panel eats the food picked in the grid. The node itself stays shown for
// its open button; opening and closing show and hide its modal part `Inventory`.
//
// Parts, by path: `BackpackButton`, and under `Inventory`: `Container` (the slots), the
// `SelectedFrame` of the picked food, the eating panel `UseFoodMenu`, the item's card
// `ItemInfoCard`, `CloseButton` and the
// tabs `ToolButton`, `ItemsButton`, `SeedsButton`, `FoodsButton`, each with an `Open` mark
// shown while its page is. The buttons are connected to their handlers in the scene.
class Backpack : public Node2D {
public:
    Backpack();
    std::string_view class_name() const override { return "Backpack"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    // One of tools, items, seeds and foods; `none` is no page and is taken as tools.
    ItemData::ITEM_TYPE inventory_page() const { return inventory_page_; }
    void set_inventory_page(ItemData::ITEM_TYPE page);
    Vec2 padding{50.0, 50.0};
    // Slots per row, at least 1: a smaller value is logged and taken as 1.
    int horizontal_count() const { return horizontal_count_; }
    void set_horizontal_count(int count);
    std::string slot_scene = "scenes/components/backpack_item.json";

    // Opens on the current page, built anew; the eating panel keeps its food.
    void show();
    void hide();
    bool is_open() const;

    // A slot was pressed: the item's card opens, and a food is also picked for the eating panel.
    void item_button_pressed(ItemData& record, BackpackItem& slot);

    // The slots of the page shown, in grid order.
    std::vector<BackpackItem*> slots() const;

    void _on_BackpackButton_pressed() { show(); }
    void _on_CloseButton_pressed() { hide(); }
    void _on_ToolButton_pressed() { _switch_page(ItemData::ITEM_TYPE::tools); }
    void _on_ItemsButton_pressed() { _switch_page(ItemData::ITEM_TYPE::items); }
    void _on_SeedsButton_pressed() { _switch_page(ItemData::ITEM_TYPE::seeds); }
    void _on_FoodsButton_pressed() { _switch_page(ItemData::ITEM_TYPE::foods); }

protected:
    void _ready() override;

private:
    struct Tab {
        ItemData::ITEM_TYPE page;
        const char* open_mark;
        CanvasItem* mark = nullptr;
    };

    void _find_parts();
    // A tab of another page than the one shown: the page is built anew and the panel emptied.
    void _switch_page(ItemData::ITEM_TYPE page);
    // Takes the slots out of the grid at once and frees them at the end of the frame, since the
    // press that asked for it may be running in one of them.
    void _clear_page();
    void _build_page();
    BackpackItem* _add_slot(ItemData& record, int index);
    void _show_page_controls();

    ItemData::ITEM_TYPE inventory_page_ = ItemData::ITEM_TYPE::tools;
    int horizontal_count_ = 5;

    bool parts_found_ = false;
    CanvasItem* inventory_ = nullptr;
    Node2D* container_ = nullptr;
    Node2D* selected_frame_ = nullptr;
    UseFoodMenu* food_menu_ = nullptr;
    ItemInfoCard* info_card_ = nullptr;
    std::array<Tab, 4> tabs_{{{ItemData::ITEM_TYPE::tools, "Inventory/ToolButton/Open"},
                              {ItemData::ITEM_TYPE::items, "Inventory/ItemsButton/Open"},
                              {ItemData::ITEM_TYPE::seeds, "Inventory/SeedsButton/Open"},
                              {ItemData::ITEM_TYPE::foods, "Inventory/FoodsButton/Open"}}};
    SceneOf<BackpackItem> slot_instancer_{"slot_scene", "BackpackItem"};
};

}  // namespace orvik
