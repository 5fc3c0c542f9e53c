#pragma once

#include <string>

#include "engine/texture_button.hpp"

namespace orvik {

// The image button of a play scene that leads to another play scene.
class Waypoint : public TextureButton {
public:
    Waypoint();
    std::string_view class_name() const override { return "Waypoint"; }

    const std::string& next_scene() const { return next_scene_; }
    void set_next_scene(std::string name) { next_scene_ = std::move(name); }

protected:
    void _ready() override;

private:
    // A waypoint that game logic has hidden must not lead anywhere.
    void _on_pressed();

    std::string next_scene_;
};

}  // namespace orvik
