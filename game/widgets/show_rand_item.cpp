#include "game/widgets/show_rand_item.hpp"

#include <algorithm>

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/node_3d.hpp"

namespace orvik {

namespace {
// Drawn items and parts of staged models can be shown and hidden; other nodes cannot.
bool set_shown(Node& node, bool shown) {
    if (auto* item = dynamic_cast<CanvasItem*>(&node)) {
        item->set_visible(shown);
        return true;
    }
    if (auto* part = dynamic_cast<Node3D*>(&node)) {
        part->set_visible(shown);
        return true;
    }
    return false;
}
}  // namespace

void ShowRandItem::register_class(ClassRegistry& registry) {
    registry.add<ShowRandItem>("ShowRandItem", "Node")
        .setting("items", SettingType::list_of(SettingType::of(SettingType::Kind::NodePath)), &ShowRandItem::items)
        .setting("nothing_possible", &ShowRandItem::nothing_possible)
        .setting("nothing_chance", &ShowRandItem::nothing_chance);
}

void ShowRandItem::_ready() {
    std::vector<Node*> candidates;
    for (const std::string& path : items) {
        Node* node = get_node(path);
        if (!node) {
            log::node_line(*this, "no node at " + path);
        } else if (!set_shown(*node, false)) {
            log::node_line(*this, path + " cannot be shown or hidden");
        } else {
            candidates.push_back(node);
        }
    }
    if (fixed_seed_) {
        rng_.seed(*fixed_seed_);
    } else {
        rng_.randomize(*this);
    }
    const double m = static_cast<double>(100 - std::clamp<int64_t>(nothing_chance, 0, 100));
    const auto v = static_cast<int64_t>(rng_.randf_range(0.0, m));
    if ((nothing_possible && v == 0) || candidates.empty()) return;
    set_shown(*candidates[rng_.pick_index(candidates.size())], true);
}

}  // namespace orvik
