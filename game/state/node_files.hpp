#pragma once

#include "engine/node.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

class Files;

// The file access of the tree the node is in; null outside a tree or without files.
inline Files* files_of(const Node& node) { return node.tree() ? node.tree()->services().files : nullptr; }

}  // namespace orvik
