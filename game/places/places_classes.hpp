#pragma once

namespace orvik {

class ClassRegistry;

// The places' classes that scene files may name: the scene switcher, the main scene,
// waypoints, the map, the tutorial marker and its steps, and the place records.
void register_places_classes(ClassRegistry& registry);

}  // namespace orvik
