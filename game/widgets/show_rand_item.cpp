/*
 * Hides the candidates, then draws twice: first whether to show nothing, then which one to show.
 * All of it happens once, in `_ready`.
 */
#include "game/widgets/show_rand_item.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

void ShowRandItem::register_class(ClassRegistry& registry) {
    registry.add<ShowRandItem>("ShowRandItem", "Node")
        .setting("items", &ShowRandItem::items)
        .setting("nothing_possible", &ShowRandItem::nothing_possible)
        .setting("nothing_chance", &ShowRandItem::nothing_chance);
}

void ShowRandItem::_ready() {
    std::vector<Node*> candidates;
    for (const std::string& path : items.paths()) {
        Node* node = get_node(path);
        if (!node) {
            log::node_line(*this, "no node at " + path);
        } else if (!set_node_visible(*node, false)) {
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
    // Cutting off the fraction makes 0 one of `m` equal steps: a chance of 90 gives 10 steps, so
    // nothing shows about once in 10.
    const auto v = static_cast<int64_t>(rng_.randf_range(0.0, m));
    // The empty test also keeps the pick below from indexing an empty list.
    if ((nothing_possible && v == 0) || candidates.empty()) return;
    set_node_visible(*candidates[rng_.pick_index(candidates.size())], true);
}

}  // namespace orvik
