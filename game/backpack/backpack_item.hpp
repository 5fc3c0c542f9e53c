#pragma once

#include <cstdint>
#include <string>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;
class Label;
class Sprite;

// One slot of the backpack's grid: the item's picture, its name, its count, a tool's durability
// bar and a food's energy value, all following the store's own record every frame. Parts, by
// path: `ButtonFrame` (the slot's button, connected to _on_ButtonFrame_pressed in the slot's
// scene), `Icon`, `Name` (the item's name key, item_text_rules.hpp), `Info/CountLabel`,
// `Info/Durability` with its `Fill` (the bar, shrunk by the layout service towards its left end)
// and `RestoreLabel`. The backpack makes its slots itself.
class BackpackItem : public Node2D {
public:
    BackpackItem();
    std::string_view class_name() const override { return "BackpackItem"; }
    static void register_class(ClassRegistry& registry);

    // The record shown from now on; its picture is set at once, the rest each frame.
    void set_data(ItemData& record);
    ItemData* item_data() const { return item_data_.get(); }

    void set_icon(const std::string& image);
    void set_count(int64_t count);
    // The bar at durability / maximum of its full width. With no maximum the bar is not shown;
    // a spent piece shows the empty track.
    void set_durability(int64_t durability, int64_t max);

    // Hands the record and the slot to the backpack the slot is in.
    void _on_ButtonFrame_pressed();

protected:
    void _process(double delta) override;

private:
    void _find_parts();
    // The count, a food's energy value and a tool's bar from the record as it is now.
    void _refresh();

    NodeRef<ItemData> item_data_;
    NodeRef<ItemData> upgrade_;  // the level of a tool's bar maximum
    bool parts_found_ = false;
    Sprite* icon_ = nullptr;
    Label* name_label_ = nullptr;
    Label* count_label_ = nullptr;
    Node2D* durability_ = nullptr;
    Sprite* durability_fill_ = nullptr;
    Label* restore_label_ = nullptr;

    LastShown<int64_t> shown_count_;
    LastShown<int64_t> shown_restore_;
    LastShown<int64_t, int64_t> shown_durability_;
};

}  // namespace orvik
