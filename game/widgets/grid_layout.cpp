/*
 * Places children in a grid in two passes: first from the origin to the right and down, then
 * shifted by half the grid's extent.
 */
#include "game/widgets/grid_layout.hpp"

#include <algorithm>

#include "engine/node_2d.hpp"

namespace orvik {

namespace {
Node2D* placed(Node* child, bool visible_only) {
    auto* item = dynamic_cast<Node2D*>(child);
    return item && (!visible_only || item->visible()) ? item : nullptr;
}
}  // namespace

void lay_out_grid(Node& container, Vec2 padding, int columns, bool visible_only) {
    columns = std::max(columns, 1);
    int x = 0;
    int y = 0;
    int placed_count = 0;
    for (const auto& child : container.children()) {
        Node2D* item = placed(child.get(), visible_only);
        if (!item) continue;
        // Wrapping waits for the next item, so a full last row opens no empty one that would skew
        // the centring.
        if (x >= columns) {
            ++y;
            x = 0;
        }
        item->set_position({x * padding.x, y * padding.y});
        ++x;
        ++placed_count;
    }
    const int count = placed_count > columns ? columns : placed_count;
    // Five items in 2 columns, 100 apart, end with y at 2, so the shift is (-50, -100).
    const Vec2 shift{-(count - 1) * padding.x / 2.0, -y * padding.y / 2.0};
    for (const auto& child : container.children()) {
        if (Node2D* item = placed(child.get(), visible_only)) item->set_position(item->position() + shift);
    }
}

}  // namespace orvik
