#pragma once

namespace orvik {

class ClassRegistry;

// The farming classes that scene files may name: plant definitions, garden beds, the seed
// picker and the harvest menu, and the farmers.
void register_farming_classes(ClassRegistry& registry);

}  // namespace orvik
