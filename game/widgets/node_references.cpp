/*
 * Turns designers' node paths into nodes and switches their visibility. `resolve` does the
 * checking and logging once, so `set_visible` can run over the stored references without either.
 */
#include "game/widgets/node_references.hpp"

#include "engine/canvas_item.hpp"
#include "engine/log.hpp"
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

namespace {

void log_setting(const Node& holder, std::string_view setting, const std::string& text) {
    log::node_line(holder, std::string(setting) + ": " + text);
}

}  // namespace

// An empty path counts as a setting left blank and gives null without a log line.
Node* resolve_reference(const Node& holder, const std::string& path, std::string_view setting) {
    if (path.empty()) return nullptr;
    Node* node = holder.get_node(path);
    if (!node) log_setting(holder, setting, "no node at " + path);
    return node;
}

// Replaces the earlier list, so it can be called again. A path given twice is stored twice.
void ShownNodes::resolve(const Node& holder, const std::vector<std::string>& paths, std::string_view setting) {
    nodes_.clear();
    for (const std::string& path : paths) {
        Node* node = resolve_reference(holder, path, setting);
        if (!node) continue;
        // Tests the same two types as `set_node_visible`, which is why `set_visible` can ignore
        // its result.
        if (!dynamic_cast<CanvasItem*>(node) && !dynamic_cast<Node3D*>(node)) {
            log_setting(holder, setting, path + " cannot be shown or hidden");
            continue;
        }
        nodes_.push_back(node->ref());
    }
}

void ShownNodes::set_visible(bool visible) const {
    for_each([visible](Node& node) { set_node_visible(node, visible); });
}

}  // namespace orvik
