#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

// Shows or hides a drawn node or a part of a staged model; false, changing nothing, for a node
// that is neither.
bool set_node_visible(Node& node, bool visible);

// The node a designer's node path names, seen from the node that holds the setting. An empty
// path names nothing and says nothing; a path that reaches no node is logged with the holder's
// class, its path and the setting's name.
Node* resolve_reference(const Node& holder, const std::string& path, std::string_view setting);

// Nodes a designer lists to be shown or hidden, resolved once from their paths. Paths that reach
// no node, or a node that cannot be shown or hidden, are logged and left out; a listed node
// freed later is passed by.
class ShownNodes {
public:
    void resolve(const Node& holder, const std::vector<std::string>& paths, std::string_view setting);
    void set_visible(bool visible) const;

    template <class F>
    void for_each(F&& visit) const {
        for (const NodeRef<Node>& ref : nodes_) {
            if (Node* node = ref.get()) visit(*node);
        }
    }

private:
    std::vector<NodeRef<Node>> nodes_;
};

}  // namespace orvik
