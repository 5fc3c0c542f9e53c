/*
 * Registers Node3D under "Node" with one setting, its `visible` flag.
 */
#include "engine/node_3d.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void Node3D::register_class(ClassRegistry& registry) {
    registry.add<Node3D>("Node3D", "Node").setting("visible", &Node3D::visible, &Node3D::set_visible);
}

}  // namespace orvik
