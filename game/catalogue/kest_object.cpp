/*
 * Registers the 2-D base under Node2D, without settings of its own.
 */
#include "game/catalogue/kest_object.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void KestObject::register_class(ClassRegistry& registry) { registry.add<KestObject>("KestObject", "Node2D", false); }

}  // namespace orvik
