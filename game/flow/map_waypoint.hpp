#pragma once

#include <string>

#include "engine/node_2d.hpp"
#include "engine/signal.hpp"

namespace orvik {

// A destination on the map: an image "Image" and a button child "Button". A press announces
// the destination on `change_scene` (the map closes on it) and then goes there.
class MapWaypoint : public Node2D {
public:
    MapWaypoint();
    std::string_view class_name() const override { return "MapWaypoint"; }

    Signal<std::string> change_scene;

    const std::string& next_scene() const { return next_scene_; }
    void set_next_scene(std::string name) { next_scene_ = std::move(name); }
    // A new image also goes into the child "Image"; the same one again leaves "Image" alone.
    const std::string& texture() const { return texture_; }
    void set_texture(std::string texture);

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    void _apply_texture();

    std::string next_scene_;
    std::string texture_;
};

}  // namespace orvik
