#pragma once

namespace orvik {

class ClassRegistry;

// The scene-flow classes that scene files may name: the scene switcher, the main scene,
// waypoints, the map and the tutorial marker.
void register_flow_classes(ClassRegistry& registry);

}  // namespace orvik
