#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;
class Label;

// What the player holds of the items a play scene asks for: one picture and count per item,
// left to right from the row's position, kept up to date. The pictures are the records' own;
// an id without a record is logged and left out of the row.
class HeldItemsRow : public Node2D {
public:
    explicit HeldItemsRow(std::string name = "HeldItemsRow") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "HeldItemsRow"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::vector<std::string> items;  // item ids, in the order shown
    double spacing = 120.0;          // from one item's picture to the next
    double icon_scale = 0.45;
    int64_t font_size = 24;
    Color font_color{0.96, 0.87, 0.70, 1.0};
    Color outline_color{0.17, 0.11, 0.05, 1.0};

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    struct Entry {
        NodeRef<ItemData> record;
        NodeRef<Label> count;
        LastShown<int64_t> shown;
    };
    std::vector<Entry> entries_;
};

}  // namespace orvik
