#include "game/catalogue/kest_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

// A base only: a data scene groups its records under plain nodes.
void KestData::register_class(ClassRegistry& registry) { registry.add<KestData>("KestData", "Node", false); }

}  // namespace orvik
