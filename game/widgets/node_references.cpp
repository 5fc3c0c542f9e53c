#include "game/widgets/node_references.hpp"

#include "engine/canvas_item.hpp"
#include "engine/node_3d.hpp"

namespace orvik {

bool set_node_visible(Node& node, bool visible) {
    if (auto* item = dynamic_cast<CanvasItem*>(&node)) {
        item->set_visible(visible);
        return true;
    }
    if (auto* part = dynamic_cast<Node3D*>(&node)) {
        part->set_visible(visible);
        return true;
    }
    return false;
}

void resolve_shown(NodePathList& list, const Node& holder, std::string_view setting) {
    list.resolve(holder, setting);
    list.keep_only(
        holder, setting,
        [](const Node& node) { return dynamic_cast<const CanvasItem*>(&node) || dynamic_cast<const Node3D*>(&node); },
        "cannot be shown or hidden");
}

void set_nodes_visible(const NodePathList& list, bool visible) {
    list.for_each([visible](Node& node) { set_node_visible(node, visible); });
}

}  // namespace orvik
