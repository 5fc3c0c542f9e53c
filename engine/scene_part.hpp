#pragma once

#include <string>

#include "engine/log.hpp"
#include "engine/node.hpp"

namespace orvik {

// A named part of a component's scene. A scene that lacks it, or gives it another class, is
// logged as the component's line; the component then goes on without that part.
template <class T>
T* find_part(const Node& owner, const char* path) {
    T* found = owner.get_node_as<T>(path);
    if (!found) log::node_line(owner, std::string("no part ") + path);
    return found;
}

}  // namespace orvik
