#pragma once

namespace orvik {

class ClassRegistry;

// Registers the engine's node classes with the settings, signals and methods designers use.
void register_engine_classes(ClassRegistry& registry);

}  // namespace orvik
