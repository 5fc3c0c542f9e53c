#pragma once

namespace orvik {

class ClassRegistry;

// The stage sequencer, its stages and the staged building model.
void register_construction_classes(ClassRegistry& registry);

}  // namespace orvik
