#pragma once

#include <optional>
#include <string>

#include "engine/texture_button.hpp"
#include "game/places/place_lock.hpp"

namespace orvik {

class ClassRegistry;

// The image button of a play scene that leads to another play scene. While that place is closed
// the button is grey with a lock and the reason over it, and a press stays where it is.
class Waypoint : public TextureButton {
public:
    Waypoint();
    std::string_view class_name() const override { return "Waypoint"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string next_scene;

    // Goes to the next scene as a press does: connected from what else on screen leads there
    // (a card round the button).
    void go();

protected:
    void _ready() override;
    // Asks the gate of a closed place each frame, until it opens: the work done in this very
    // scene may open it.
    void _process(double delta) override;

private:
    std::optional<PlaceLock> lock_;
};

}  // namespace orvik
