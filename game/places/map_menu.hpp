#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The map panel of the main scene. `show` (inherited) opens it; its close button hides it
// through a scene connection; choosing any of its map waypoints closes it.
class MapMenu : public Node2D {
public:
    MapMenu();
    std::string_view class_name() const override { return "MapMenu"; }
    static void register_class(ClassRegistry& registry);

protected:
    void _ready() override;

private:
    void _connect_waypoints(Node& node);
    void _on_Waypoint_change_scene();
};

}  // namespace orvik
