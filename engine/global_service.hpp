#pragma once

#include <string_view>

#include "engine/node.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

// A global service of the node's tree: the root's child of that name, when it is a T.
template <class T>
T* global_service(const Node& node, std::string_view name) {
    SceneTree* tree = node.tree();
    return tree ? dynamic_cast<T*>(tree->root().find_child(name)) : nullptr;
}

// A named child of a service that may be missing, when it is a T.
template <class T>
T* child_of(const Node* service, std::string_view name) {
    return service ? dynamic_cast<T*>(service->find_child(name)) : nullptr;
}

}  // namespace orvik
