/*
 * Fills a menu's Container with one selection tile per item and empties it again. A reward goes
 * from item ids through _drawn_amounts, which counts the units of an id and finds its record, to
 * _show_amounts, which clears the old tiles, builds the new ones and lays out the grid. These
 * steps share the Container, which _container looks up by name on first use and keeps as a
 * reference.
 */
#include "game/widgets/tile_grid_menu.hpp"

#include <memory>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "game/catalogue/drop_tally_rules.hpp"
#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"
#include "game/widgets/grid_layout.hpp"

namespace orvik {

void TileGridMenu::register_class(ClassRegistry& registry) {
    // count_in_row is registered with its setter, so a value from a scene meets the same floor of
    // 1 as one set in code.
    registry.add<TileGridMenu>("TileGridMenu", "Node2D", false)
        .setting("padding", &TileGridMenu::padding)
        .setting("count_in_row", &TileGridMenu::count_in_row, &TileGridMenu::set_count_in_row)
        .setting("tile_scene", SettingType::Kind::Scene, &TileGridMenu::tile_scene)
        .method("_on_CloseButton_pressed", &TileGridMenu::_on_CloseButton_pressed);
}

void TileGridMenu::set_count_in_row(int count) {
    if (count < 1) {
        log::node_line(*this, "count_in_row " + std::to_string(count) + " is taken as 1");
        count = 1;
    }
    count_in_row_ = count;
}

void TileGridMenu::_on_CloseButton_pressed() {
    hide();
    _clear_tiles();
}

Node2D* TileGridMenu::_container() {
    // An empty reference is looked up again on the next call, so a Container that was not there at
    // first can still be found later.
    if (!container_) {
        if (Node2D* found = find_part<Node2D>(*this, "Container")) container_ = found->ref<Node2D>();
    }
    return container_.get();
}

// Reads the kept reference without looking the Container up, so the list is empty until a step
// that calls _container has found it.
std::vector<CraftMenuSelectToolItem*> TileGridMenu::tiles() const {
    std::vector<CraftMenuSelectToolItem*> found;
    if (const Node2D* container = container_.get()) {
        for (const auto& child : container->children()) {
            if (auto* tile = dynamic_cast<CraftMenuSelectToolItem*>(child.get())) found.push_back(tile);
        }
    }
    return found;
}

void release_children(Node& container) {
    // Removing a child moves the next one to index 0, so the loop ends when none is left. Outside
    // a tree `detached` still owns the child and frees it at the end of the pass.
    while (Node* child = container.child(0)) {
        std::unique_ptr<Node> detached = container.remove_child(*child);
        if (SceneTree* running = container.tree()) running->free_at_frame_end(std::move(detached));
    }
}

void TileGridMenu::_clear_tiles() {
    if (Node2D* container = _container()) release_children(*container);
}

CraftMenuSelectToolItem* TileGridMenu::_add_tile() {
    Node2D* container = _container();
    std::unique_ptr<CraftMenuSelectToolItem> built =
        container ? tile_instancer_.instantiate(*this, tile_scene) : nullptr;
    if (!built) return nullptr;
    CraftMenuSelectToolItem& tile = container->add_child(std::move(built));
    tile.set_menu_parent(*this);
    return &tile;
}

void TileGridMenu::_arrange_tiles() {
    if (Node2D* container = _container()) lay_out_grid(*container, padding, count_in_row_, false);
}

std::vector<TileGridMenu::DrawnAmount> TileGridMenu::_drawn_amounts(std::span<const std::string_view> ids,
                                                                    std::string_view consequence) const {
    std::vector<DrawnAmount> amounts;
    const ItemDataContainer* store = ItemDataContainer::of(*this);
    for (const DropTally& tally : tally_drops(ids)) {
        // `first` is the index in `ids` of the item's first unit: for wood, stone, wood the
        // tallies give wood with 2 units and then stone with 1.
        const std::string_view id = ids[tally.first];
        ItemData* record = store ? store->get_item_data(id) : nullptr;
        if (!record) {
            log::node_line(*this, "no item record \"" + std::string(id) + "\"; " + std::string(consequence));
            continue;
        }
        amounts.push_back({.record = record->ref<ItemData>(), .units = tally.count});
    }
    return amounts;
}

void TileGridMenu::_show_amounts(std::span<const DrawnAmount> amounts, int64_t multiplier) {
    _clear_tiles();
    for (const DrawnAmount& amount : amounts) {
        const ItemData* record = amount.record.get();
        if (!record) continue;
        CraftMenuSelectToolItem* tile = _add_tile();
        // The next tile would fail for the same reason, so the loop ends here; tiles already built
        // are still laid out.
        if (!tile) break;
        tile->set_item_data(
            CraftMenuSelectToolItem::display_record(record->texture, count_math::product(amount.units, multiplier)));
    }
    _arrange_tiles();
}

}  // namespace orvik
