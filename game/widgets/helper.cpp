/*
 * Offers grid layout and status bar drawing to nodes that look the service up through the tree. A
 * bar is scaled and then moved by its image width, which is asked of the image service; textures
 * without a size are remembered so that each is logged once.
 */
#include "game/widgets/helper.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/image_size.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/widgets/grid_layout.hpp"

namespace orvik {

Helper::Helper() : Node("Helper") {}

void Helper::register_class(ClassRegistry& registry) { registry.add<Helper>("Helper", "Node"); }

Helper* Helper::of(const Node& node) { return global_service<Helper>(node, "Helper"); }

void Helper::arrange_items(Node& container, Vec2 padding, int columns) {
    // Only logs: lay_out_grid raises the value to 1 itself.
    if (columns < 1) {
        log::line("Helper: arrange_items of " + container.name() + " with " + std::to_string(columns) +
                  " columns; using 1");
    }
    lay_out_grid(container, padding, columns, false);
}

void Helper::status_bar_scale(Sprite& item_to_scale, double durability, double max_durability, bool colored) {
    if (max_durability == 0.0) return;
    const double r = std::clamp(durability / max_durability, 0.0, 1.0);
    // The limits belong to the lower colour: exactly 0.7 gives half_color and exactly 0.3 gives
    // low_color.
    if (colored) item_to_scale.set_modulate(r > 0.7 ? full_color : r > 0.3 ? half_color : low_color);
    item_to_scale.set_scale({r, item_to_scale.scale().y});
    if (const std::optional<double> w = _bar_width(item_to_scale)) {
        // Scaling works around the centre, so the bar is moved to hold its left end: at width 200
        // and ratio 0.25 the centre goes to -75 and the bar spans -100 to -50.
        item_to_scale.set_position({-*w / 2.0 + *w * r / 2.0, 0.0});
    }
}

std::optional<double> Helper::_bar_width(const Sprite& bar) {
    const std::string& texture = bar.texture();
    // Outside a tree there is no image service, and the width counts as unknown.
    ImageSizes* images = tree() ? tree()->services().images : nullptr;
    if (images && !texture.empty()) {
        if (const std::optional<ImageSize> size = images->size_of(texture)) return size->width;
    }
    // Without its width the bar cannot be placed; it still shows the ratio by its scale.
    if (unsized_textures_.find(texture) == unsized_textures_.end()) {
        unsized_textures_.emplace(texture);
        log::line("Helper: no size for " + texture);
    }
    return std::nullopt;
}

}  // namespace orvik
