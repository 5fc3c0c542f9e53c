#pragma once

namespace orvik {

class ClassRegistry;

// The farming and fishing components that scene files may name.
void register_farming_classes(ClassRegistry& registry);

}  // namespace orvik
