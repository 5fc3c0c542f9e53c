/*
 * Hides the map panel as soon as one of its waypoints announces a change of scene.
 */
#include "game/places/map_menu.hpp"

#include "engine/class_registry.hpp"
#include "game/places/map_waypoint.hpp"

namespace orvik {

MapMenu::MapMenu() : Node2D("MapMenu") {}

void MapMenu::register_class(ClassRegistry& registry) { registry.add<MapMenu>("MapMenu", "Node2D"); }

void MapMenu::_ready() {
    // Scene connections carry no arguments, and change_scene carries the destination.
    _connect_waypoints(*this);
}

// Walks the whole subtree, so waypoints may sit at any depth. It runs once, from _ready, so a
// waypoint added later is not connected.
void MapMenu::_connect_waypoints(Node& node) {
    for (const auto& child : node.children()) {
        if (auto* waypoint = dynamic_cast<MapWaypoint*>(child.get())) {
            waypoint->change_scene.connect(*this, [this](const std::string&) { _on_Waypoint_change_scene(); });
        }
        _connect_waypoints(*child);
    }
}

void MapMenu::_on_Waypoint_change_scene() { hide(); }

}  // namespace orvik
