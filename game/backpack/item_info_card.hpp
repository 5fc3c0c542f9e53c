#pragma once

#include <set>
#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;
class ItemData;
class Label;
class Sprite;

// The backpack's card of one item: its picture, its name and what it is for and where it comes
// from, both from the translations by the item's id (item_text_rules.hpp). It covers the middle
// of the grid and leaves the eating panel free, so a food tapped for its card can be eaten at
// once. Parts, by name: `Panel` (its press area: a tap on the card closes it), `Icon`, `Name`
// and `About`. An item without a text of its own is logged once and shows none.
class ItemInfoCard : public Node2D {
public:
    ItemInfoCard();
    std::string_view class_name() const override { return "ItemInfoCard"; }
    static void register_class(ClassRegistry& registry);

    void show_item(const ItemData& item);
    // The id of the item shown; empty before the first.
    const std::string& item_id() const { return item_id_; }

    void _on_Panel_pressed() { hide(); }

protected:
    void _ready() override;

private:
    void _find_parts();
    // The key when the translations have it; otherwise the line that says so and an empty text.
    std::string _text_of(const std::string& key);

    bool parts_found_ = false;
    Sprite* icon_ = nullptr;
    Label* name_ = nullptr;
    Label* about_ = nullptr;
    std::string item_id_;
    std::set<std::string> reported_missing_;
};

}  // namespace orvik
