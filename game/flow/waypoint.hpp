#pragma once

#include <string>

#include "engine/texture_button.hpp"

namespace orvik {

class ClassRegistry;

// The image button of a play scene that leads to another play scene.
class Waypoint : public TextureButton {
public:
    Waypoint();
    std::string_view class_name() const override { return "Waypoint"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string next_scene;

protected:
    void _ready() override;

private:
    // A waypoint that game logic has hidden must not lead anywhere.
    void _on_pressed();
};

}  // namespace orvik
