#pragma once

namespace orvik {

class ClassRegistry;

// The fishing minigame's classes that scene files may name: the spot and its fish.
void register_fishing_classes(ClassRegistry& registry);

}  // namespace orvik
