#pragma once

namespace orvik {

class ClassRegistry;

// The game-state classes that scene files may name: the manager, the stores, the item record
// and the plant-state record.
void register_state_classes(ClassRegistry& registry);

}  // namespace orvik
