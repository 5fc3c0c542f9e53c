#pragma once

#include <string_view>

#include "engine/node.hpp"
#include "engine/node_path_list.hpp"

namespace orvik {

// Shows or hides a drawn node or a part of a staged model; false, changing nothing, for a node
// that is neither.
bool set_node_visible(Node& node, bool visible);

// Resolves a designer's list of nodes to be shown or hidden. Paths that reach no node, or a node
// that cannot be shown or hidden, are logged and left out.
void resolve_shown(NodePathList& list, const Node& holder, std::string_view setting);
// Shows or hides every node of the list still there.
void set_nodes_visible(const NodePathList& list, bool visible);

}  // namespace orvik
